// The bundled dictionaries made from hunspell's, against libhunspell with the same .aff and
// .dic: a sample of each dictionary's words is accepted by hunspell, and a sample of the forms
// hunspell accepts of sampled stems is in the dictionary, each at least 99% (the figures are
// printed). Then each language's letter cases through velk-cli.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "builder/hunspell/hunspell_dictionary.h"
#include "builder/hunspell/written_form.h"
#include "tests/support/hunspell_oracle.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

struct Bundled {
  const char* name;  // of the .bin
  const char* dic;   // under /usr/share/hunspell
  const char* tag;
  const char* codePage;
  bool allForms;  // false: the stems and their single suffixes only
};

constexpr Bundled kBundled[] = {
    {"russian", "ru_RU", "ru", "WINDOWS-1251", true},
    {"czech", "cs_CZ", "cs", "WINDOWS-1250", true},
    {"slovak", "sk_SK", "sk", "WINDOWS-1250", true},
    {"slovenian", "sl_SI", "sl", "WINDOWS-1250", true},
    {"croatian", "hr_HR", "hr", "WINDOWS-1250", true},
    {"hungarian", "hu_HU", "hu", "WINDOWS-1250", false},
    {"romanian", "ro_RO", "ro", "ISO-8859-16", true},
    {"greek", "el_GR", "el", "WINDOWS-1253", true},
    {"turkish", "tr_TR", "tr", "WINDOWS-1254", true},
    {"lithuanian", "lt_LT", "lt", "WINDOWS-1257", true},
    {"latvian", "lv_LV", "lv", "WINDOWS-1257", true},
    {"spanish", "es_ES", "es", "WINDOWS-1252", true},
    {"french", "fr", "fr", "WINDOWS-1252", true},
    {"italian", "it_IT", "it", "WINDOWS-1252", true},
    {"catalan", "ca", "ca", "WINDOWS-1252", true},
    {"danish", "da_DK", "da", "WINDOWS-1252", true},
    {"swedish", "sv_SE", "sv", "WINDOWS-1252", true},
    {"hebrew", "he_IL", "he", "WINDOWS-1255", true},
    {"thai", "th_TH", "th", "WINDOWS-874", true},
    {"kazakh", "kk_KZ", "kk", "RK1048", true},
    {"serbian", "sr_RS", "sr", "WINDOWS-1251", true},
    {"galician", "gl_ES", "gl", "WINDOWS-1252", true},
    {"icelandic", "is_IS", "is", "WINDOWS-1252", true},
    {"afrikaans", "af_ZA", "af", "WINDOWS-1252", true},
    {"indonesian", "id_ID", "id", "WINDOWS-1252", true},
    {"occitan", "oc_FR", "oc", "WINDOWS-1252", true},
    {"breton", "br_FR", "br", "WINDOWS-1252", true},
    {"bosnian", "bs_BA", "bs", "WINDOWS-1250", true},
    {"faroese", "fo", "fo", "WINDOWS-1252", true},
    {"belarusian", "be_BY", "be", "WINDOWS-1251", true},
    {"hindi", "hi_IN", "hi", "UTF-8", true},
    {"german", "de_DE", "de", "WINDOWS-1252", true},
    {"dutch", "nl", "nl", "WINDOWS-1252", true},
    {"norwegian-bokmaal", "nb_NO", "nb", "WINDOWS-1252", true},
    {"norwegian-nynorsk", "nn_NO", "nn", "WINDOWS-1252", true},
    {"estonian", "et_EE", "et", "WINDOWS-1252", true},
};

// Test names and messages show the dictionary's name.
void PrintTo(const Bundled& bundled, std::ostream* out) { *out << bundled.name; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string BinPath(const Bundled& b) { return std::string(VELK_DICT_DIR) + "/" + b.name + ".bin"; }

class HunspellDictionaries : public ::testing::TestWithParam<Bundled> {};

// The candidate forms of a stem asked of hunspell, at most, and of all stems.
constexpr std::size_t kCandidatesPerStem = 4000;
constexpr std::size_t kCandidates = 40000;

TEST_P(HunspellDictionaries, AgreeWithHunspell) {
  const Bundled& b = GetParam();
  if (!std::filesystem::exists(BinPath(b))) GTEST_SKIP() << BinPath(b) << " is not built";
  std::string listed = ",";
  listed += b.name;
  listed += ',';
  if (std::string_view(VELK_FROM_HUNSPELL).find(listed) == std::string_view::npos) {
    GTEST_SKIP() << b.name << " is made from its word list in this build";
  }
  const Dictionary dict = test::OpenFile(BinPath(b));
  EXPECT_EQ(dict.codePage().name(), b.codePage);
  EXPECT_EQ(dict.languageTag(), b.tag);

  const std::string base = std::string("/usr/share/hunspell/") + b.dic;
  const std::string aff = ReadFile(base + ".aff"), dic = ReadFile(base + ".dic");
  hunspell::HunspellDictionary source;
  std::string error;
  ASSERT_TRUE(hunspell::HunspellDictionary::Load(aff, "aff", dic, "dic", &source, &error)) << error;
  test::TempDir dir;
  test::HunspellOracle oracle =
      b.allForms ? test::HunspellOracle(aff, dic, dir.path(), source.rules().encoding)
                 : test::HunspellOracle(aff, dic, dir.path(), source.rules());

  // Every so many words of the dictionary, about 3000 in all.
  std::size_t words = 0;
  CallbackSink count([&words](std::string_view, int) { return ++words, true; });
  ForEachWord(dict, count);
  const std::size_t step = std::max<std::size_t>(1, words / 3000);
  std::size_t sampled = 0, accepted = 0, seen = 0;
  std::string rejected;
  CallbackSink sample([&](std::string_view word, int) {
    if (seen++ % step != 0) return true;
    ++sampled;
    const std::u32string letters = test::LettersOf(dict.codePage().ToUtf8(word));
    if (oracle.Accepts(letters)) {
      ++accepted;
    } else if (rejected.size() < 200) {
      rejected.append(" ").append(test::Utf8Of(letters));
    }
    return true;
  });
  ForEachWord(dict, sample);

  // The forms hunspell takes for forms of sampled stems.
  std::mt19937 random(19);
  std::size_t hunspellForms = 0, present = 0;
  std::string missing;
  // Stems until 2000 such forms have come (Lithuanian's give hundreds each), at most 40 and
  // as many as 40,000 questions to hunspell allow.
  std::size_t stems = 0;
  std::size_t asked = 0;
  for (; stems < 40 && hunspellForms < 2000 && asked < kCandidates; ++stems) {
    const hunspell::Stem& stem = source.stems()[random() % source.stems().size()];
    const std::vector<std::u32string> candidates =
        test::CandidateForms(source.rules(), stem.word, b.allForms, b.allForms);
    // Every so many of them where the affix tables are large (Galician's make a million).
    const std::size_t every = std::max<std::size_t>(1, candidates.size() / kCandidatesPerStem);
    for (std::size_t c = 0; c < candidates.size(); c += every) {
      const std::u32string& form = candidates[c];
      if (form.ends_with(U'.')) continue;
      ++asked;
      if (!oracle.IsFormOf(form, stem.word)) continue;
      ++hunspellForms;
      // A form is stored as it is written (Dutch ĳ as ij).
      const std::u32string written = hunspell::Convert(source.rules().outputConversions, form);
      bool lossless = false;
      std::string bytes = dict.codePage().FromUtf8(test::Utf8Of(written), &lossless);
      if (lossless && WordExists(dict, bytes, CaseMode::kExactCase)) {
        ++present;
        continue;
      }
      // hunspell takes a Capitalised form of a stored one, as an elision at the start of a
      // sentence (L'homme, Dell'anno) is written.
      if (lossless && !bytes.empty()) {
        bytes[0] = static_cast<char>(dict.codePage().ToLower(static_cast<unsigned char>(bytes[0])));
      }
      if (lossless && WordExists(dict, bytes, CaseMode::kExactCase)) {
        ++present;
      } else if (missing.size() < 200) {
        missing.append(" ").append(test::Utf8Of(form));
      }
    }
  }
  std::printf(
      "%s: %zu words; hunspell accepts %zu of %zu sampled words (%.2f%%); "
      "%zu of %zu forms hunspell accepts of %zu sampled stems are in (%.2f%%)\n",
      b.name, words, accepted, sampled, 100.0 * accepted / sampled, present, hunspellForms, stems,
      100.0 * present / std::max<std::size_t>(1, hunspellForms));
  EXPECT_GE(100 * accepted, 99 * sampled) << "rejected:" << rejected;
  EXPECT_GE(100 * present, 99 * hunspellForms) << "missing:" << missing;
}

INSTANTIATE_TEST_SUITE_P(Bundled, HunspellDictionaries, ::testing::ValuesIn(kBundled),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::ranges::replace(name, '-', '_');  // test names take no hyphen
                           return name;
                         });

// Each language's letters in both cases through velk-cli: a word of the dictionary typed in
// another case is found while letters match either case, not while case matters; final ς has
// no capital, but a Greek word in capitals writes it Σ and leaves out the tonos, which a check
// and a pattern search take; Turkish pairs İ with i and I with ı.
TEST(HunspellDictionaryCases, EachLanguageThroughVelkCli) {
  const struct {
    const char* name;
    const char* word;   // in the dictionary
    const char* typed;  // another case of it
    bool found;         // by a check while letters match either case
    bool matched;       // by a pattern search while letters match either case
  } cases[] = {
      {"russian", "ёж", "ЁЖ", true, true},
      {"czech", "kůň", "KŮŇ", true, true},
      {"slovak", "ťava", "ŤAVA", true, true},
      {"slovenian", "čaj", "ČAJ", true, true},
      {"croatian", "đak", "ĐAK", true, true},
      {"hungarian", "erő", "ERŐ", true, true},
      {"romanian", "șarpe", "ȘARPE", true, true},
      {"romanian", "țară", "ȚARĂ", true, true},
      {"greek", "σοφία", "ΣΟΦΊΑ", true, true},
      {"greek", "λόγος", "ΛΌΓΟΣ", true, true},
      {"greek", "λόγος", "ΛΟΓΟΣ", true, true},
      {"turkish", "ırmak", "IRMAK", true, true},
      {"turkish", "İstanbul", "istanbul", true, true},
      {"turkish", "İstanbul", "ISTANBUL", false, false},
      {"lithuanian", "ąžuolas", "ĄŽUOLAS", true, true},
      {"latvian", "ābols", "ĀBOLS", true, true},
      {"kazakh", "қазақ", "ҚАЗАҚ", true, true},
      {"kazakh", "әке", "ӘКЕ", true, true},
      {"belarusian", "ўсё", "ЎСЁ", true, true},
      {"serbian", "ђак", "ЂАК", true, true},
      {"icelandic", "þú", "ÞÚ", true, true},
      {"faroese", "bað", "BAÐ", true, true},
      {"spanish", "niño", "NIÑO", true, true},
      {"catalan", "col·legi", "COL·LEGI", true, true},
      {"german", "über", "ÜBER", true, true},
      {"dutch", "één", "ÉÉN", true, true},
      {"swedish", "år", "ÅR", true, true},
      {"norwegian-bokmaal", "ære", "ÆRE", true, true},
      {"norwegian-nynorsk", "øy", "ØY", true, true},
      {"estonian", "õun", "ÕUN", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.typed);
    const std::string dict = std::string(VELK_DICT_DIR) + "/" + c.name + ".bin";
    if (!std::filesystem::exists(dict)) continue;
    EXPECT_EQ(test::RunCli({"check", "-d", dict, "-s", c.word}).exitCode, 0);
    EXPECT_EQ(test::RunCli({"check", "-d", dict, c.typed}).exitCode, c.found ? 0 : 1);
    EXPECT_EQ(test::RunCli({"check", "-d", dict, "-s", c.typed}).exitCode, 1);
    const auto match = test::RunCli({"match", "-d", dict, c.typed});
    EXPECT_EQ(match.out.find(std::string(c.word) + "\n") != std::string::npos, c.matched)
        << match.out;
  }
}

}  // namespace
}  // namespace velk
