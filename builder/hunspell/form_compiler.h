// Compiling the word forms of a hunspell dictionary into a Velk dictionary. The forms are
// never all held at once: a first expansion finds the code page; the second sorts them a run
// of a few million at a time, each full run going to a temporary file, and the runs are
// merged into the word graph. Memory follows the graph and the run, not the number of forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "builder/hunspell/compound_parts.h"
#include "builder/hunspell/hunspell_dictionary.h"
#include "velk/code_page.h"

namespace velk::hunspell {

struct CompileProgress {
  int pass = 0;  // 0 while the code page is found, 1 while the forms are sorted
  std::size_t stemsDone = 0, stems = 0;
  std::size_t forms = 0;  // made so far in pass 0
};

// About three minutes of expansion on today's machines.
inline constexpr std::size_t kDefaultMaxForms = 500'000'000;

struct CompileOptions {
  const CodePage* codePage = nullptr;  // nullptr: the first supported one that holds every form
  bool skipInvalid = false;            // leave out the forms the code page cannot hold
  double skipLimit = 0.01;             // the largest share of the forms skipInvalid may skip
  DictionaryLanguage language;
  ExpansionScope scope;
  std::size_t formsPerRun = std::size_t{1} << 22;
  // The most forms (repeats counted) a build may make: beyond it the expansion would take
  // longer than anyone waits for. 0: no limit.
  std::size_t maxForms = kDefaultMaxForms;
  std::function<void(const CompileProgress&)> progress;
};

struct CompileResult {
  BuildStats stats;
  const CodePage* codePage = nullptr;
  std::size_t forms = 0;             // forms made, repeats counted
  std::size_t skipped = 0;           // of them, left out as the code page cannot hold them
  int runs = 0;                      // of sorted forms, merged
  CompoundPartCounts compoundParts;  // forms kept as parts of compounds
};

// Builds the file image of the dictionary's forms, as BuildDictionaryImage does for a word
// list. Returns false with a reason when a form is too long or (without skipInvalid) has a
// letter the code page lacks, when no code page holds every form, when skipInvalid would skip
// more than skipLimit of the forms, when the forms would pass maxForms, or when the graph does
// not fit the format. What no code page can hold in the stems themselves, and a number of
// forms past maxForms that a sample of the stems foretells, are refused before the expansion.
bool CompileDictionary(const HunspellDictionary& dictionary, const CompileOptions& options,
                       std::vector<std::uint32_t>* image, CompileResult* result,
                       std::string* error);

}  // namespace velk::hunspell
