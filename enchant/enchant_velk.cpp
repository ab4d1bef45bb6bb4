// enchant_velk.so: Velk's dictionaries as an Enchant 2 provider, so that every program that
// checks spelling through Enchant (gspell, GNOME and GTK editors, enchant-2 -a) can use them.
// Enchant keeps its own personal and exclude lists beside a provider's; words added through
// Enchant also go to Velk's personal list of the language, which velk-ispell and velk-lsp
// read too.

#include <enchant-provider.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support/cli_support.h"
#include "enchant/enchant_names.h"
#include "textcheck/language_checker.h"

namespace {

using velk::cli::LanguageChecker;
using velk::enchant::DictionaryForTag;
using velk::enchant::EnchantTags;

constexpr const char* kIdentity = "velk";
constexpr const char* kDescription = "Velk Provider";

// What the provider holds: the folders it looks in, read once as Enchant loads it.
struct Provider {
  std::vector<std::string> folders = velk::DictionaryFolders();
};

Provider& Of(EnchantProvider* me) { return *static_cast<Provider*>(me->user_data); }
LanguageChecker& Of(EnchantDict* me) { return *static_cast<LanguageChecker*>(me->user_data); }

std::string_view Word(const char* word, size_t length) { return {word, length}; }

// Enchant is C: no exception may leave a call.
template <typename Result, typename Call>
Result Guarded(Result failed, Call call) noexcept {
  try {
    return call();
  } catch (const std::exception&) {
    return failed;
  }
}

char** StringList(const std::vector<std::string>& strings, size_t* count) {
  char** list = g_new0(char*, strings.size() + 1);
  for (std::size_t i = 0; i < strings.size(); ++i) list[i] = g_strdup(strings[i].c_str());
  *count = strings.size();
  return list;
}

// The provider lives as long as the program that loaded it: each answer comes from the
// dictionary as its file is now. A file that no longer opens makes the call fail with the
// reason, and each later call tries it again, for the program cannot be ended for it.
template <typename Compose>
bool Answered(EnchantDict* me, Compose compose) {
  LanguageChecker& checker = Of(me);
  std::string error;
  // Said only to a log that the user asks for (G_MESSAGES_DEBUG=velk): enchant-2 -a under
  // Emacs shares standard error with its answers.
  const auto reloaded = [&] {
    g_log(kIdentity, G_LOG_LEVEL_INFO, "dictionary reloaded: %s", checker.path().c_str());
  };
  if (checker.Answer(compose, reloaded, &error)) return true;
  enchant_dict_set_error(me, error.c_str());
  return false;
}

int Check(EnchantDict* me, const char* const word, size_t length) {
  return Guarded(-1, [&] {
    bool known = false;
    if (!Answered(me, [&] { known = Of(me).Known(Word(word, length)); })) return -1;
    return known ? 0 : 1;
  });
}

char** Suggest(EnchantDict* me, const char* const word, size_t length, size_t* count) {
  *count = 0;
  return Guarded<char**>(nullptr, [&]() -> char** {
    const std::vector<std::string>* offered = nullptr;
    if (!Answered(me, [&] { offered = &Of(me).CorrectionsFor(Word(word, length)); })) {
      return nullptr;
    }
    return offered->empty() ? nullptr : StringList(*offered, count);
  });
}

void AddToPersonal(EnchantDict* me, const char* const word, size_t length) {
  Guarded(0, [&] {
    std::string error;
    if (!Of(me).AddToPersonal(Word(word, length), &error)) {
      enchant_dict_set_error(me, error.c_str());
    }
    return 0;
  });
}

void AddToSession(EnchantDict* me, const char* const word, size_t length) {
  Guarded(0, [&] {
    Of(me).AddToSession(Word(word, length));
    return 0;
  });
}

// The apostrophes that join the parts of a word (don't, rock’n’roll, мʼяч).
constexpr const char* kApostrophes = "'\u2019\u02BC";

const char* ExtraWordCharacters(EnchantDict*) { return kApostrophes; }

// How a client that asks Enchant cuts words (enchant-2 -a does): letters, marks, digits and
// connectors, apostrophes inside a word; inside a word also ':', '/' and '@', so that a URL
// or an address reaches the checker whole, which skips it as velk-cli spell does. A hyphen
// parts words: each part is checked alone, as spell reports the unknown parts.
int IsWordCharacter(EnchantDict*, uint32_t character, size_t where) {
  constexpr size_t kInside = 1, kLast = 2;
  const auto c = static_cast<UChar32>(character);
  if (u_isalnum(c) || (U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_PC_MASK)) != 0) return 1;
  if (c == '\'' || c == 0x2019 || c == 0x02BC) return where < kLast ? 1 : 0;
  return where == kInside && (c == ':' || c == '/' || c == '@') ? 1 : 0;
}

EnchantDict* RequestDict(EnchantProvider* me, const char* const tag) {
  return Guarded<EnchantDict*>(nullptr, [&]() -> EnchantDict* {
    const std::vector<velk::InstalledDictionary> installed =
        velk::InstalledDictionaries(Of(me).folders);
    const velk::InstalledDictionary* chosen = DictionaryForTag(tag, installed);
    if (chosen == nullptr) return nullptr;
    std::string error;
    std::unique_ptr<LanguageChecker> checker =
        LanguageChecker::Open(chosen->path, &error, velk::cli::Note);
    if (!checker) {
      enchant_provider_set_error(me, error.c_str());
      return nullptr;
    }
    EnchantDict* dict = g_new0(EnchantDict, 1);
    dict->user_data = checker.release();
    dict->check = Check;
    dict->suggest = Suggest;
    dict->add_to_personal = AddToPersonal;
    dict->add_to_session = AddToSession;
    dict->get_extra_word_characters = ExtraWordCharacters;
    dict->is_word_character = IsWordCharacter;
    return dict;
  });
}

void DisposeDict(EnchantProvider*, EnchantDict* dict) {
  delete &Of(dict);
  g_free(dict);
}

int DictionaryExists(EnchantProvider* me, const char* const tag) {
  return Guarded(0, [&] {
    return DictionaryForTag(tag, velk::InstalledDictionaries(Of(me).folders)) != nullptr ? 1 : 0;
  });
}

char** ListDicts(EnchantProvider* me, size_t* count) {
  *count = 0;
  return Guarded<char**>(nullptr, [&] {
    std::vector<std::string> tags;
    for (const velk::InstalledDictionary& each : velk::InstalledDictionaries(Of(me).folders)) {
      for (std::string& tag : EnchantTags(each.languageTag)) {
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
      }
    }
    return StringList(tags, count);
  });
}

const char* Identify(EnchantProvider*) { return kIdentity; }
const char* Describe(EnchantProvider*) { return kDescription; }

void Dispose(EnchantProvider* me) {
  delete &Of(me);
  g_free(me);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) EnchantProvider* init_enchant_provider() {
  return Guarded<EnchantProvider*>(nullptr, [] {
    auto provider = std::make_unique<Provider>();
    EnchantProvider* me = g_new0(EnchantProvider, 1);
    me->user_data = provider.release();
    me->dispose = Dispose;
    me->request_dict = RequestDict;
    me->dispose_dict = DisposeDict;
    me->dictionary_exists = DictionaryExists;
    me->identify = Identify;
    me->describe = Describe;
    me->list_dicts = ListDicts;
    return me;
  });
}
