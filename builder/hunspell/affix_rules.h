// The rules of a hunspell .aff file that decide which word forms a dictionary holds: the
// encoding, the flag syntax, the prefix and suffix classes and the flags with a special
// meaning, and the flags, options and rules of compounding. Suggestion tables other than REP
// and morphology are not read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "builder/hunspell/affix_condition.h"

namespace velk::hunspell {

using Flag = std::uint32_t;
using FlagSet = std::vector<Flag>;  // ascending, each flag once

inline bool HasFlag(const FlagSet& flags, std::optional<Flag> flag) {
  if (!flag) return false;
  for (const Flag f : flags) {
    if (f == *flag) return true;
  }
  return false;
}

// How flags are written: one byte each (the default), two bytes each ("FLAG long"), decimal
// numbers separated by commas ("FLAG num"), or one UTF-8 character each ("FLAG UTF-8").
enum class FlagSyntax { kByte, kLong, kNumber, kUtf8 };

// The dictionary's text (the .aff's SET: UTF-8 or an 8-bit encoding iconv knows) to letters.
class TextDecoder {
 public:
  // UTF-8, or nothing when iconv does not know name as an 8-bit encoding.
  static std::optional<TextDecoder> ForEncoding(const std::string& name);
  TextDecoder() = default;
  // Appends the letters of text to *letters; false on a byte sequence the encoding lacks.
  bool Decode(std::string_view text, std::u32string* letters) const;

 private:
  bool utf8_ = true;
  std::array<char32_t, 256> letters_{};  // of each byte; 0 where the encoding has none
};

struct AffixEntry {
  std::u32string strip;  // taken off the word (its end for a suffix, its start for a prefix)
  std::u32string add;    // put in its place
  AffixCondition condition;
  FlagSet continuation;  // the flags of the affixed form
  // What the continuation says, looked up once.
  bool needsAffix = false;      // the form is no word until a further affix comes
  bool onlyInCompound = false;  // the form is only a part of compounds
  bool circumfix = false;       // a prefix and a suffix with this mark come together
  std::vector<std::uint32_t> prefixClasses, suffixClasses;  // classes the continuation allows
};

struct AffixClass {
  Flag flag = 0;
  bool crossProduct = false;  // its entries combine with those of cross-product classes of the
                              // other side
  std::vector<AffixEntry> entries;
};

// What the .aff says of compounds.
struct CompoundOptions {
  std::optional<Flag> flag, begin, middle, end;  // COMPOUNDFLAG, COMPOUNDBEGIN, ...MIDDLE, ...END
  std::optional<Flag> permit;    // COMPOUNDPERMITFLAG: an affix that may stand inside a compound
  std::optional<Flag> forbid;    // COMPOUNDFORBIDFLAG: an affixed form that is no part
  std::uint32_t minLetters = 3;  // COMPOUNDMIN, hunspell's default when missing
  std::uint32_t maxParts = 0;    // COMPOUNDWORDMAX; 0 for no bound
  bool checkDuplicate = false, checkCase = false, checkTriple = false, simplifiedTriple = false;
  // COMPOUNDRULE: each rule a pattern of flags, each flag standing for one part that has
  // it, and '*' (any number of them) or '?' (one or none) after it, else 0
  struct RuleElement {
    Flag flag;
    char quantifier;
  };
  std::vector<std::vector<RuleElement>> rules;
  std::optional<Flag> forceCapital;  // FORCEUCASE: a last part that asks for a capital first
  bool checkReplacement = false;     // CHECKCOMPOUNDREP
  // CHECKCOMPOUNDPATTERN without flags: a part's end and the next part's start, never joined
  std::vector<std::pair<std::u32string, std::u32string>> forbiddenJoints;

  bool any() const { return flag || begin || end || !rules.empty(); }
};

struct AffixRules {
  FlagSyntax flagSyntax = FlagSyntax::kByte;
  TextDecoder decoder;
  std::string encoding = "ISO8859-1";  // hunspell's default when SET is missing
  std::optional<Flag> needAffix, forbiddenWord, onlyInCompound, circumfix, keepCase;
  bool fullStrip = false;    // a suffix may take away the whole word
  bool checkSharps = false;  // CHECKSHARPS: capitals SS may stand for ß
  CompoundOptions compounding;
  std::u32string ignored;  // IGNORE: letters left out of every word
  std::vector<std::pair<std::u32string, std::u32string>> inputConversions;   // ICONV, from, to
  std::vector<std::pair<std::u32string, std::u32string>> outputConversions;  // OCONV, the same
  std::vector<std::pair<std::u32string, std::u32string>> replacements;       // REP, unanchored ones
  std::vector<FlagSet> flagAliases;  // AF: alias n is flagAliases[n - 1]
  std::vector<AffixClass> prefixes, suffixes;
  std::unordered_map<Flag, std::uint32_t> prefixByFlag, suffixByFlag;

  // The flags of a .dic entry or an affix's continuation: an alias number when the file
  // has aliases, else flags in flagSyntax. False with a reason when they are malformed.
  bool ParseFlags(std::string_view field, FlagSet* flags, std::string* error) const;
  // The letters of a field, cleaned as CleanLetters does; false when it is not text of the
  // encoding.
  bool DecodeText(std::string_view field, std::u32string* text) const;
  // The same without the IGNORE letters.
  bool DecodeWord(std::string_view field, std::u32string* word) const;
};

// The first line of *text, without its '\n', a carriage return before it and a byte order
// mark before the first line; *text moves past it.
std::string_view NextLine(std::string_view* text, bool first);

// The lines a reader skipped as hunspell would (or noted, as a class's header that announces
// more entries than follow), each as "NAME:LINE: REASON": how many, and the messages of the
// first kKept of them.
class SkippedLines {
 public:
  static constexpr std::size_t kKept = 10;
  void Add(const std::string& name, std::size_t line, const std::string& reason);
  std::size_t count() const { return count_; }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::size_t count_ = 0;
  std::vector<std::string> messages_;
};

// Reads the .aff text called name. A line it cannot use is skipped and noted in *skipped.
// Returns false with "NAME:LINE: REASON" in *error only when nothing after the line could be
// read right: an unknown encoding or flag syntax.
bool ParseAffixFile(std::string_view text, const std::string& name, AffixRules* rules,
                    SkippedLines* skipped, std::string* error);

}  // namespace velk::hunspell
