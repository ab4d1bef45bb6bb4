#include "builder/hunspell/form_compiler.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <span>
#include <string_view>
#include <unordered_map>

#include "builder/code_page_choice.h"
#include "builder/hunspell/check_rules_field.h"
#include "builder/hunspell/form_estimate.h"
#include "builder/hunspell/shown_text.h"
#include "builder/sorted_runs.h"
#include "builder/word_graph.h"

namespace velk::hunspell {
namespace {

std::string Utf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t c : letters) AppendUtf8(c, text);
  return text;
}

std::string Describe(char32_t u) {
  char code[16];
  std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(u));
  return Utf8({&u, 1}) + code;
}

// The first expansion: which code pages hold each form, how long the forms are, and how many
// begin with each pair of letters.
class Survey : public FormSink {
 public:
  explicit Survey(std::size_t maxForms = 0) : pages_(CodePage::Supported()), maxForms_(maxForms) {}

  bool Full() const override { return maxForms_ != 0 && forms_ > maxForms_; }

  void Add(std::u32string_view form) override {
    ++forms_;
    std::uint32_t held = kAllPages;
    if (form.size() > kMaxWordBytes) {
      held = 0;  // no dictionary holds it
      if (tooLong_.empty()) tooLong_ = form;
    }
    for (const char32_t c : form) {
      if (c == 0 || c == kSubstituteByte) {
        held = 0;
      } else if (c >= 0x80) {
        held &= PagesHolding(c);
      }
    }
    if (held != kAllPages) {
      ++formsByPages_[held];
      for (std::size_t p = 0; p < pages_.size(); ++p) {
        if ((held >> p & 1) == 0 && firstNotHeld_[p].empty()) {
          firstNotHeld_[p] = form;
          for (const char32_t c : form) {
            if ((PagesHolding(c) >> p & 1) == 0) {
              letterNotHeld_[p] = c;
              break;
            }
          }
        }
      }
    }
  }

  // The code page, or nullptr with the reason in *error.
  const CodePage* Choose(const CompileOptions& options, std::size_t* skipped,
                         std::string* error) const {
    if (!tooLong_.empty() && !options.skipInvalid) {
      *error = "the form " + Shown(tooLong_) + " is longer than 255 letters";
      return nullptr;
    }
    std::size_t chosen = pages_.size();
    if (options.codePage != nullptr) {
      for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (&pages_[p] == options.codePage) chosen = p;
      }
    } else {
      // A page whose letter cases suit the language, the one that misses the fewest forms
      // when skipping; else any page that holds every form.
      const auto fits = [&](std::size_t p) {
        return CodePageFitsLanguage(pages_[p], options.language.tag);
      };
      for (std::size_t p = 0; p < pages_.size() && chosen == pages_.size(); ++p) {
        if (firstNotHeld_[p].empty() && fits(p)) chosen = p;
      }
      // The first page that skips no more than the limit allows (so that a language keeps
      // the page of its letters over one that by chance lacks fewer foreign ones), else the
      // page that skips the fewest.
      for (std::size_t p = 0; p < pages_.size() && chosen == pages_.size(); ++p) {
        if (options.skipInvalid && fits(p) &&
            static_cast<double>(NotHeld(p)) <= options.skipLimit * static_cast<double>(forms_)) {
          chosen = p;
        }
      }
      if (chosen == pages_.size() && options.skipInvalid) {
        std::size_t fewest = forms_ + 1;
        for (std::size_t p = 0; p < pages_.size(); ++p) {
          if (fits(p) && NotHeld(p) < fewest) chosen = p, fewest = NotHeld(p);
        }
      }
      for (std::size_t p = 0; p < pages_.size() && chosen == pages_.size(); ++p) {
        if (firstNotHeld_[p].empty()) chosen = p;
      }
    }
    if (chosen == pages_.size()) {
      *error = "no code page holds every form";
      for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (letterNotHeld_[p] == 0) continue;
        *error += "; " + std::string(pages_[p].name()) + " lacks " + Describe(letterNotHeld_[p]) +
                  " of " + Shown(firstNotHeld_[p]);
      }
      return nullptr;
    }
    if (!firstNotHeld_[chosen].empty() && !options.skipInvalid) {
      *error = "the form " + Shown(firstNotHeld_[chosen]) + " holds " +
               Describe(letterNotHeld_[chosen]) + ", which is not in the code page " +
               std::string(pages_[chosen].name());
      return nullptr;
    }
    *skipped = NotHeld(chosen);
    if (options.skipInvalid) {
      *error = SkippedTooMany(*skipped, forms_, options.skipLimit, pages_[chosen],
                              LettersNotHeld(chosen));
      if (!error->empty()) return nullptr;
    }
    return &pages_[chosen];
  }

  std::size_t forms() const { return forms_; }

 private:
  static constexpr std::uint32_t kAllPages = ~std::uint32_t{0};

  std::uint32_t PagesHolding(char32_t c) {
    const auto [it, added] = pagesHolding_.try_emplace(c, 0);
    if (added) {
      for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (c != 0 && c != kSubstituteByte && pages_[p].FromUnicode(c) != kSubstituteByte) {
          it->second |= std::uint32_t{1} << p;
        }
      }
      if (c < 0x80 && c != 0 && c != kSubstituteByte) it->second = kAllPages;
    }
    return it->second;
  }

  // The letters seen that the page lacks, in code point order.
  std::u32string LettersNotHeld(std::size_t page) const {
    std::u32string letters;
    for (const auto& [c, held] : pagesHolding_) {
      if ((held >> page & 1) == 0 && c != 0 && c != kSubstituteByte) letters.push_back(c);
    }
    std::ranges::sort(letters);
    return letters;
  }

  std::size_t NotHeld(std::size_t page) const {
    std::size_t count = 0;
    for (const auto& [held, forms] : formsByPages_) {
      if ((held >> page & 1) == 0) count += forms;
    }
    return count;
  }

  std::span<const CodePage> pages_;
  std::size_t maxForms_;
  std::size_t forms_ = 0;
  std::unordered_map<char32_t, std::uint32_t> pagesHolding_;
  std::map<std::uint32_t, std::size_t> formsByPages_;  // of the forms some page lacks
  std::array<std::u32string, 32> firstNotHeld_;
  std::array<char32_t, 32> letterNotHeld_{};
  std::u32string tooLong_;
};

// The second expansion: the forms as bytes of the code page, sorted a run at a time.
class RunCollector : public FormSink {
 public:
  RunCollector(const CodePage& codePage, std::size_t formsPerRun)
      : codePage_(codePage), runs_(formsPerRun) {}

  void Add(std::u32string_view form) override {
    if (form.size() > kMaxWordBytes) return;
    bytes_.clear();
    for (const char32_t c : form) {
      const unsigned char b =
          c < 0x80 && asciiIsAscii_ ? static_cast<unsigned char>(c) : codePage_.FromUnicode(c);
      if (b == kSubstituteByte || b == 0) return;  // a letter it lacks, or NUL
      bytes_.push_back(static_cast<char>(b));
    }
    runs_.Add(bytes_);
  }

  SortedRuns& runs() { return runs_; }

 private:
  const CodePage& codePage_;
  const bool asciiIsAscii_ = [this] {
    for (unsigned char c = 0; c < 0x80; ++c) {
      if (codePage_.ToUnicode(c) != c) return false;
    }
    return true;
  }();
  SortedRuns runs_;
  std::string bytes_;  // scratch, kept to spare allocations
};

// A number of forms, rounded for a message: "1.3 billion", "500 million", "20100".
std::string Rounded(double forms) {
  char text[48];
  if (forms >= 1e12) {
    std::snprintf(text, sizeof text, "%.1f trillion", forms / 1e12);
  } else if (forms >= 1e9) {
    std::snprintf(text, sizeof text, "%.1f billion", forms / 1e9);
  } else if (forms >= 1e6) {
    std::snprintf(text, sizeof text, "%.0f million", forms / 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.0f", forms);
  }
  return text;
}

// Why the dictionary is refused before its expansion, or empty: the stems alone show that
// no code page can hold the forms, or a sample of the stems foretells more than maxForms.
std::string RefusedAtOnce(const HunspellDictionary& dictionary, const CompileOptions& options) {
  std::string error;
  if (!options.skipInvalid) {
    Survey stems;
    dictionary.StemForms(stems);
    std::size_t skipped = 0;
    if (stems.Choose(options, &skipped, &error) == nullptr) return error;
  }
  if (options.maxForms == 0) return {};
  const double limit = static_cast<double>(options.maxForms);
  const double forms = EstimateForms(dictionary, options.scope);
  if (forms <= limit) return {};
  error = "its stems would give about " + Rounded(forms) + " forms, more than the limit of " +
          Rounded(limit) + " (--max-forms)";
  const struct {
    const char* name;
    ExpansionScope scope;
  } narrower[] = {{"suffixed", {false, true}}, {"one-suffix", {false, false}}};
  for (const auto& n : narrower) {
    if (n.scope.prefixes == options.scope.prefixes &&
        n.scope.secondSuffixes == options.scope.secondSuffixes) {
      break;  // no narrower scope is left
    }
    if (n.scope.secondSuffixes && !options.scope.secondSuffixes) continue;  // wider
    const double fewer = EstimateForms(dictionary, n.scope);
    if (fewer <= limit) return error + "; --forms=" + n.name + " gives about " + Rounded(fewer);
    if (!n.scope.secondSuffixes && fewer < forms) {
      error += "; even --forms=one-suffix gives about " + Rounded(fewer);
    }
  }
  return error;
}

}  // namespace

bool CompileDictionary(const HunspellDictionary& dictionary, const CompileOptions& options,
                       std::vector<std::uint32_t>* image, CompileResult* result,
                       std::string* error) {
  *result = CompileResult();
  CompileProgress progress;
  progress.stems = dictionary.stems().size();
  const auto report = [&](std::size_t stemsDone) {
    progress.stemsDone = stemsDone;
    if (options.progress) options.progress(progress);
  };

  *error = RefusedAtOnce(dictionary, options);
  if (!error->empty()) return false;
  Survey survey(options.maxForms);
  dictionary.ExpandAll(survey, options.scope, [&](std::size_t stemsDone) {
    progress.forms = survey.forms();
    report(stemsDone);
  });
  result->forms = survey.forms();
  if (survey.Full()) {
    *error = "the forms pass the limit of " + Rounded(static_cast<double>(options.maxForms)) +
             " (--max-forms) before the last stem";
    return false;
  }
  result->codePage = survey.Choose(options, &result->skipped, error);
  if (result->codePage == nullptr) return false;
  const CodePage& codePage = *result->codePage;

  progress.pass = 1;
  RunCollector collector(codePage, options.formsPerRun);
  dictionary.ExpandAll(collector, options.scope, report);
  WordGraphBuilder graph(std::min(result->forms, options.formsPerRun));
  std::size_t words = 0;
  if (!collector.runs().Merge(&graph, &words, error)) return false;
  result->runs = static_cast<int>(collector.runs().runs());
  std::vector<std::uint32_t> blockFields;  // compound parts, then check rules
  if (!AppendCompoundParts(dictionary, codePage, options.formsPerRun, &blockFields,
                           &result->compoundParts, error) ||
      !AppendCheckRules(dictionary, codePage, &blockFields, error)) {
    return false;
  }
  Error packing;
  if (PackDictionaryImage(graph.Finish(), words, image, &result->stats, &packing, codePage,
                          options.language, blockFields)) {
    return true;
  }
  *error = packing.message;
  return false;
}

}  // namespace velk::hunspell
