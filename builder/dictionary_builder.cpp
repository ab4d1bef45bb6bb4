#include "builder/dictionary_builder.h"

#include <cstring>

#include "builder/cell_packing.h"
#include "builder/word_graph.h"
#include "builder/word_sort.h"
#include "engine/cell.h"
#include "engine/code_page_block.h"
#include "engine/error_report.h"
#include "engine/file_format.h"

namespace velk {
namespace {

// Whether the code-page block can hold language, which it checks as it reads it.
bool ValidLanguage(const DictionaryLanguage& language, Error* error) {
  if (!WellFormedLanguageTag(language.tag)) {
    return Fail(ErrorCode::kInvalidLanguage, "'" + language.tag + "' is not a BCP 47 language tag",
                error);
  }
  if (!ValidLanguageName(language.name)) {
    return Fail(ErrorCode::kInvalidLanguage,
                "the language's name must be 1 to 127 bytes of printable UTF-8", error);
  }
  return true;
}

}  // namespace

bool BuildDictionaryImage(std::vector<std::string> words, std::vector<std::uint32_t>* image,
                          BuildStats* stats, Error* error, const CodePage& codePage,
                          const DictionaryLanguage& language) {
  if (CodePage::Named(codePage.name()) != &codePage) {
    return Fail(
        ErrorCode::kUnknownCodePage,
        "the code page " + std::string(codePage.name()) + " is not one a dictionary can be in",
        error);
  }
  if (!language.tag.empty() && !ValidLanguage(language, error)) return false;
  for (const std::string& word : words) {
    if (word.empty() || word.size() > kMaxWordBytes || std::memchr(word.data(), 0, word.size())) {
      return Fail(ErrorCode::kInvalidWord,
                  "a word must hold 1 to " + std::to_string(kMaxWordBytes) + " bytes and no NUL",
                  error);
    }
  }
  const std::vector<std::string_view> distinct = SortedDistinctWords(words);
  return PackDictionaryImage(BuildWordGraph(distinct), distinct.size(), image, stats, error,
                             codePage, language);
}

bool PackDictionaryImage(const WordGraph& graph, std::size_t words,
                         std::vector<std::uint32_t>* image, BuildStats* stats, Error* error,
                         const CodePage& codePage, const DictionaryLanguage& language,
                         std::span<const std::uint32_t> moreFields) {
  if (!language.tag.empty() && !ValidLanguage(language, error)) return false;
  PackedCells packed;
  std::string unpacked;
  if (!PackCells(graph, &packed, &unpacked)) return Fail(ErrorCode::kTooLarge, unpacked, error);

  image->assign(kHeaderBytes / sizeof(Cell), 0);
  image->reserve(image->size() + packed.cells.size());
  (*image)[kMagicOffset / 4] = kDictionaryMagic;
  (*image)[kCellCountOffset / 4] = static_cast<std::uint32_t>(packed.cells.size());
  (*image)[kRootBaseOffset / 4] = packed.rootBase;
  image->insert(image->end(), packed.cells.begin(), packed.cells.end());
  if (&codePage != &CodePage::Windows1252() || !language.tag.empty() || !moreFields.empty()) {
    AppendCodePageBlock(codePage, language.tag, language.name, image, moreFields);
  }

  stats->words = words;
  stats->nodes = graph.NodeCount() - 1;
  stats->transitions = graph.transitions.size();
  stats->cells = packed.cells.size();
  return true;
}

}  // namespace velk
