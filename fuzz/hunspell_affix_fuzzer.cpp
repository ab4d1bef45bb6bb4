// Fuzz target: the hunspell reader and the affix expander on arbitrary .aff and .dic text.
// Reading never fails but with a message; a dictionary that loads expands into forms, and
// compiled in runs of a few forms it gives the same file as its distinct forms do as a word
// list.
//
// Input: the .aff text, a line "@@", then the .dic text.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "builder/dictionary_builder.h"
#include "builder/hunspell/form_compiler.h"
#include "builder/hunspell/hunspell_dictionary.h"
#include "fuzz/fuzz_require.h"

namespace velk::fuzz {
namespace {

// The forms a dictionary can hold, as UTF-8.
class FormSet : public hunspell::FormSink {
 public:
  void Add(std::u32string_view form) override {
    Require(!form.empty(), "no form is empty");
    std::string utf8;
    for (const char32_t c : form) AppendUtf8(c, utf8);
    forms.insert(utf8);
  }
  std::set<std::string> forms;
};

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  // Small rules already give millions of forms (a class on a class on a prefix): the
  // expansion's size, not its correctness, would be under test.
  if (size > 2048) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find("\n@@\n");
  const std::string_view aff = input.substr(0, split);
  const std::string_view dic =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 4);
  hunspell::HunspellDictionary dictionary;
  std::string error;
  if (!hunspell::HunspellDictionary::Load(aff, "f.aff", dic, "f.dic", &dictionary, &error)) {
    fuzz::Require(!error.empty(), "a refused file says why");
    return 0;
  }
  // Rules that a lookup applies (IGNORE, conversions, compounds, sharp s, keep-case) give
  // the file fields beyond the forms' cells, or forms in two spellings; the property below is
  // for the forms alone.
  const hunspell::AffixRules& rules = dictionary.rules();
  if (!rules.ignored.empty() || !rules.inputConversions.empty() ||
      !rules.outputConversions.empty() || rules.compounding.any() || rules.checkSharps ||
      rules.keepCase || rules.onlyInCompound || rules.forbiddenWord) {
    return 0;
  }
  fuzz::FormSet made;
  dictionary.ExpandAll(made);
  if (made.forms.size() > 20000) return 0;

  hunspell::CompileOptions options;
  options.skipInvalid = true;
  options.formsPerRun = 7;
  std::vector<std::uint32_t> image;
  hunspell::CompileResult result;
  if (!hunspell::CompileDictionary(dictionary, options, &image, &result, &error)) return 0;
  std::vector<std::string> words;
  for (const std::string& form : made.forms) {
    bool lossless = false;
    std::string bytes = result.codePage->FromUtf8(form, &lossless);
    // As word lists: no NUL, and no U+001A, the byte of the letters a code page lacks.
    if (lossless && bytes.size() <= kMaxWordBytes && bytes.find('\0') == std::string::npos &&
        bytes.find(static_cast<char>(kSubstituteByte)) == std::string::npos) {
      words.push_back(std::move(bytes));
    }
  }
  std::vector<std::uint32_t> expected;
  BuildStats stats;
  Error built;
  fuzz::Require(BuildDictionaryImage(words, &expected, &stats, &built, *result.codePage),
                "the forms build as a word list");
  fuzz::Require(image == expected, "runs merge into the word list's file");
  return 0;
}
