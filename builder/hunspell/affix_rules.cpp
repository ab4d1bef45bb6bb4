/*
 * Reads a hunspell affix file into AffixRules. ParseAffixFile goes through the text twice, first
 * for the FLAG lines alone, then line by line, splitting each line into fields and branching on
 * the first. Lines are read with what earlier ones set (SET the decoder, AF the flag aliases,
 * IGNORE the letters to drop), so their order counts. When the text is used up,
 * ResolveContinuations links each affix entry to the classes its continuation flags name. A
 * malformed line is mostly reported to SkippedLines and passed over; an unknown encoding or flag
 * syntax ends the parse with an error.
 */
#include "builder/hunspell/affix_rules.h"

#include <algorithm>
#include <charconv>

#include "builder/hunspell/letter_cleanup.h"
#include "builder/hunspell/shown_text.h"
#include "platform/text_conversion.h"
#include "velk/code_page.h"

namespace velk::hunspell {
namespace {

// Folds only a to z, by 0x20, and compares other bytes as they are, so the result does not depend
// on the locale. Texts of different lengths are unequal.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return (x >= 'a' && x <= 'z' ? x - 0x20 : x) == (y >= 'a' && y <= 'z' ? y - 0x20 : y);
  });
}

// Splits at runs of spaces and tabs, so "SFX  A Y 1" gives four fields and a blank line none. The
// fields are views into line and last only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of the line leave i at start, which must not add an empty field.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// 'text', for messages.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  return quoted.append(Shown(text)).append(1, '\'');
}

// True only when the whole text is a decimal number that fits 32 bits: "", "-1" and "12a" fail.
// After "12a" *value is 12 all the same, so callers must not use it on false.
bool ParseNumber(std::string_view text, std::uint32_t* value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size();
}

// The flags written in syntax, in the order written.
bool ParseFlagList(std::string_view text, FlagSyntax syntax, std::vector<Flag>* flags,
                   std::string* error) {
  switch (syntax) {
    case FlagSyntax::kByte:
      // Without the cast a byte such as 0xE9 would turn into a huge flag, not 233, where char is
      // signed.
      for (const char c : text) flags->push_back(static_cast<unsigned char>(c));
      return true;
    case FlagSyntax::kLong:
      if (text.size() % 2 != 0) {
        *error = "long flags come in pairs of characters: " + Quoted(text);
        return false;
      }
      for (std::size_t i = 0; i < text.size(); i += 2) {
        // The first character is the high byte: "Aa" becomes 0x4161.
        flags->push_back(static_cast<unsigned char>(text[i]) << 8 |
                         static_cast<unsigned char>(text[i + 1]));
      }
      return true;
    case FlagSyntax::kNumber:
      // "14,7" gives 14 and 7. An empty piece, as in "1,,2", is an error, but a comma at the very
      // end is accepted, since nothing is left to read after it.
      while (!text.empty()) {
        const std::size_t comma = text.find(',');
        Flag flag = 0;
        if (!ParseNumber(text.substr(0, comma), &flag)) {
          *error = "a number flag is not a number: " + Quoted(text.substr(0, comma));
          return false;
        }
        flags->push_back(flag);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
      }
      return true;
    case FlagSyntax::kUtf8:
      for (std::size_t i = 0; i < text.size();) {
        // DecodeUtf8 moves i past the letter; the loop has no step of its own.
        const char32_t c = DecodeUtf8(text, i);
        if (c == kMalformedUtf8) {
          *error = "a UTF-8 flag is not valid UTF-8";
          return false;
        }
        flags->push_back(c);
      }
      return true;
  }
  return false;
}

// A flag standing alone, as a class or a special meaning names it.
bool ParseOneFlag(std::string_view text, FlagSyntax syntax, Flag* flag, std::string* error) {
  std::vector<Flag> flags;
  if (syntax == FlagSyntax::kByte || syntax == FlagSyntax::kLong) {
    // hunspell reads the first flag and ignores the rest
    text = text.substr(0, syntax == FlagSyntax::kLong ? 2 : 1);
  }
  if (!ParseFlagList(text, syntax, &flags, error)) return false;
  // Empty text gives no flag in any syntax. More than one can come only from numbers ("1,2") and
  // UTF-8, as the other two were cut to a single flag above.
  if (flags.size() != 1) {
    *error = Quoted(text) + " is not one flag";
    return false;
  }
  *flag = flags.front();
  return true;
}

// Makes a FlagSet, sorted and without repeats: 7, 3, 7 becomes 3, 7. The sort must come first, as
// unique removes only equal neighbours.
FlagSet Normalized(std::vector<Flag> flags) {
  std::ranges::sort(flags);
  flags.erase(std::unique(flags.begin(), flags.end()), flags.end());
  return flags;
}

// Derives what each entry's continuation allows, once every class is known.
void ResolveContinuations(AffixRules* rules) {
  // A continuation may name a class that stands further down in the file, so this has to wait for
  // the end. It appends to the class lists, so a second run would enter every class twice.
  for (auto* side : {&rules->prefixes, &rules->suffixes}) {
    for (AffixClass& affixClass : *side) {
      for (AffixEntry& entry : affixClass.entries) {
        entry.needsAffix = HasFlag(entry.continuation, rules->needAffix);
        entry.onlyInCompound = HasFlag(entry.continuation, rules->onlyInCompound);
        entry.circumfix = HasFlag(entry.continuation, rules->circumfix);
        // The same flag can name a prefix class and a suffix class, so both maps are asked; a flag
        // in neither, such as the one for needAffix, adds nothing. What is stored is the index of
        // the class in its vector.
        for (const Flag flag : entry.continuation) {
          if (auto it = rules->prefixByFlag.find(flag); it != rules->prefixByFlag.end()) {
            entry.prefixClasses.push_back(it->second);
          }
          if (auto it = rules->suffixByFlag.find(flag); it != rules->suffixByFlag.end()) {
            entry.suffixClasses.push_back(it->second);
          }
        }
      }
    }
  }
}

// A COMPOUNDRULE pattern: flags, each alone or in parentheses (two letters or a number, as
// the flag syntax has them), each followed by '*', '?' or nothing.
bool ParseCompoundRule(std::string_view text, FlagSyntax syntax,
                       std::vector<CompoundOptions::RuleElement>* rule, std::string* error) {
  rule->clear();
  // With number flags "(12)*(7)" gives 12 with '*', then 7 with quantifier 0. Each turn takes at
  // least one byte off text, so the loop ends.
  while (!text.empty()) {
    std::string_view flagText;
    if (text[0] == '(') {
      const std::size_t close = text.find(')');
      if (close == std::string_view::npos) {
        *error = "COMPOUNDRULE " + Quoted(text) + " has no closing parenthesis";
        return false;
      }
      // "()" leaves this empty, which ParseOneFlag then refuses.
      flagText = text.substr(1, close - 1);
      text.remove_prefix(close + 1);
    } else {
      // One flag of the syntax: a byte, or a whole UTF-8 letter.
      std::size_t length = 1;
      // Bytes of the form 10xxxxxx continue a letter: C3 A9 is taken as one flag of two bytes. In
      // the long syntax a bare flag is one character here and fails as half a pair, so long flags
      // need the parentheses.
      if (syntax == FlagSyntax::kUtf8) {
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
          ++length;
        }
      }
      flagText = text.substr(0, length);
      text.remove_prefix(length);
    }
    Flag flag = 0;
    if (!ParseOneFlag(flagText, syntax, &flag, error)) return false;
    char quantifier = 0;
    if (!text.empty() && (text[0] == '*' || text[0] == '?')) {
      quantifier = text[0];
      text.remove_prefix(1);
    }
    rule->push_back({flag, quantifier});
  }
  // 1 to 64 parts pass. A refused rule is left filled, so the caller must drop it on false.
  if (rule->empty() || rule->size() > 64) {
    *error = "COMPOUNDRULE with " + std::to_string(rule->size()) + " parts";
    return false;
  }
  return true;
}

// The member of options that a compounding keyword with a flag sets, or nothing.
std::optional<std::optional<Flag>*> CompoundFlagNamed(std::string_view key,
                                                      CompoundOptions* options) {
  // The outer optional says whether key is such a keyword, the inner one whether the file has set
  // that flag. The pointer leads into *options, so the caller writes the member through it.
  const std::pair<std::string_view, std::optional<Flag> CompoundOptions::*> kFlags[] = {
      {"COMPOUNDFLAG", &CompoundOptions::flag},
      {"COMPOUNDBEGIN", &CompoundOptions::begin},
      {"COMPOUNDMIDDLE", &CompoundOptions::middle},
      {"COMPOUNDEND", &CompoundOptions::end},
      {"COMPOUNDPERMITFLAG", &CompoundOptions::permit},
      {"COMPOUNDFORBIDFLAG", &CompoundOptions::forbid},
      {"FORCEUCASE", &CompoundOptions::forceCapital},
  };
  for (const auto& [name, member] : kFlags) {
    if (key == name) return &(options->*member);
  }
  return std::nullopt;
}

// The member of options that a compounding keyword without arguments sets, or nothing.
std::optional<bool*> CompoundOptionNamed(std::string_view key, CompoundOptions* options) {
  // The caller's test asks whether the keyword was found, not whether the option is on, and it
  // takes two dereferences to reach the bool.
  const std::pair<std::string_view, bool CompoundOptions::*> kOptions[] = {
      {"CHECKCOMPOUNDDUP", &CompoundOptions::checkDuplicate},
      {"CHECKCOMPOUNDCASE", &CompoundOptions::checkCase},
      {"CHECKCOMPOUNDTRIPLE", &CompoundOptions::checkTriple},
      {"SIMPLIFIEDTRIPLE", &CompoundOptions::simplifiedTriple},
      {"CHECKCOMPOUNDREP", &CompoundOptions::checkReplacement},
  };
  for (const auto& [name, member] : kOptions) {
    if (key == name) return &(options->*member);
  }
  return std::nullopt;
}

// hunspell's names for encodings that iconv spells otherwise.
std::string IconvName(const std::string& name) {
  // A shorter name gives a shorter substr and cannot match. "microsoft-cp1251" becomes "cp1251".
  if (SameLetters(name.substr(0, 10), "microsoft-")) return name.substr(10);
  if (SameLetters(name, "TIS620-2533")) return "TIS-620";
  return name;
}

// An entry line of an affix class: KEY FLAG STRIP ADD[/CONTINUATION] [CONDITION]. False with
// the reason when a field is not text of the encoding or malformed.
bool ParseEntry(const AffixRules& rules, const std::vector<std::string_view>& f, AffixEntry* entry,
                std::string* error) {
  // Needs at least four fields, which ParseAffixFile checks before it calls.
  std::string_view strip = f[2], add = f[3];
  std::string_view continuation;
  // "ed/Y" adds "ed" and continues with the flag Y. The cut is made on the raw bytes, as the part
  // after the slash is flags and not text of the encoding.
  if (const std::size_t slash = add.find('/'); slash != std::string_view::npos) {
    continuation = add.substr(slash + 1);
    add = add.substr(0, slash);
  }
  // "0" stands for no letters. It is tested after the cut at the slash, so "0/X" adds nothing and
  // still carries X.
  if (strip == "0") strip = {};
  if (add == "0") add = {};
  std::u32string condition;
  // Strip and add lose the IGNORE letters through DecodeWord; the condition goes through
  // DecodeText and keeps them. Without a fifth field the condition is ".", which matches any word.
  if (!rules.DecodeWord(strip, &entry->strip) || !rules.DecodeWord(add, &entry->add) ||
      !rules.DecodeText(f.size() > 4 ? f[4] : ".", &condition)) {
    *error = "an affix is not text of the encoding " + rules.encoding;
    return false;
  }
  // The default "." has no bracket to leave open, so on failure f[4] exists and can be quoted.
  if (!AffixCondition::Parse(condition, &entry->condition)) {
    *error = "the condition " + Shown(f[4]) + " has an unclosed [";
    return false;
  }
  return rules.ParseFlags(continuation, &entry->continuation, error);
}

}  // namespace

// Makes a decoder that reads UTF-8 directly, or one with a table of the letter for each byte,
// filled by converting the bytes one at a time. Returns nothing when the conversion cannot be
// opened or the encoding does not keep 'a' at its ASCII place.
std::optional<TextDecoder> TextDecoder::ForEncoding(const std::string& name) {
  TextDecoder decoder;
  if (SameLetters(name, "UTF-8") || SameLetters(name, "UTF8")) return decoder;
  std::optional<TextConversion> conversion = TextConversion::Open(IconvName(name), "UTF-32LE");
  if (!conversion) return std::nullopt;
  decoder.utf8_ = false;
  // Byte 0 is left out because 0 in the table means that a byte has no letter.
  for (int b = 1; b < 256; ++b) {
    const char in = static_cast<char>(b);
    std::string out;
    std::size_t converted = 0;
    // One letter of UTF-32 is four bytes. A byte that converts to nothing, to several letters or
    // only begins a longer sequence gets no entry, and Decode fails when it meets it.
    if (conversion->Convert({&in, 1}, &out, &converted) != TextConversion::Result::kDone ||
        out.size() != 4) {
      continue;
    }
    char32_t u = 0;
    // Puts the little-endian bytes together from the last to the first, whatever the order of the
    // machine: 41 01 00 00 becomes 0x141.
    for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(out[k]);
    decoder.letters_[b] = u;
  }
  if (decoder.letters_['a'] != U'a') return std::nullopt;  // not an 8-bit superset of ASCII
  return decoder;
}

// Appends to *letters without clearing it. On false the letters before the bad byte have already
// been added.
bool TextDecoder::Decode(std::string_view text, std::u32string* letters) const {
  if (utf8_) {
    for (std::size_t i = 0; i < text.size();) {
      const char32_t c = DecodeUtf8(text, i);
      if (c == kMalformedUtf8) return false;
      letters->push_back(c);
    }
    return true;
  }
  for (const char c : text) {
    const char32_t u = letters_[static_cast<unsigned char>(c)];
    if (u == 0) return false;
    letters->push_back(u);
  }
  return true;
}

// Reads a flags field. Once there are AF aliases the field is the number of one, counted from 1,
// so "2" means flagAliases[1]; until then it is a list in flagSyntax. An empty field is an empty
// set, and *flags is empty after a failure too.
bool AffixRules::ParseFlags(std::string_view field, FlagSet* flags, std::string* error) const {
  flags->clear();
  if (field.empty()) return true;
  if (!flagAliases.empty()) {
    std::uint32_t alias = 0;
    if (!ParseNumber(field, &alias) || alias == 0 || alias > flagAliases.size()) {
      *error = Quoted(field) + " is not the number of a flag alias (AF 1 to " +
               std::to_string(flagAliases.size()) + ")";
      return false;
    }
    *flags = flagAliases[alias - 1];
    return true;
  }
  std::vector<Flag> list;
  if (!ParseFlagList(field, flagSyntax, &list, error)) return false;
  *flags = Normalized(std::move(list));
  return true;
}

// Clears *text first, since Decode appends. The cleanup works on letters and so has to follow the
// decoding.
bool AffixRules::DecodeText(std::string_view field, std::u32string* text) const {
  text->clear();
  if (!decoder.Decode(field, text)) return false;
  CleanLetters(text);
  return true;
}

// Drops the IGNORE letters after the cleanup, comparing them with the letters as cleaned. Only
// IGNORE lines already read count.
bool AffixRules::DecodeWord(std::string_view field, std::u32string* word) const {
  if (!DecodeText(field, word)) return false;
  if (!ignored.empty()) {
    std::erase_if(*word, [this](char32_t c) { return ignored.find(c) != std::u32string::npos; });
  }
  return true;
}

// Cuts the first line off *text and returns it without its newline and one carriage return before
// it. A newline at the very end leaves *text empty, so no blank line follows it. A byte order mark
// is removed only when first is set, since elsewhere it would be part of the line.
std::string_view NextLine(std::string_view* text, bool first) {
  const std::size_t newline = text->find('\n');
  std::string_view line = text->substr(0, newline);
  *text = newline == std::string_view::npos ? std::string_view() : text->substr(newline + 1);
  if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Every line is counted, but only the first kKept leave a message, so the count can be larger than
// the number of messages.
void SkippedLines::Add(const std::string& name, std::size_t line, const std::string& reason) {
  if (++count_ <= kKept) messages_.push_back(name + ":" + std::to_string(line) + ": " + reason);
}

// Starts from fresh rules, so nothing of an earlier parse remains. After false *rules is only
// partly filled, up to the line named in *error.
bool ParseAffixFile(std::string_view text, const std::string& name, AffixRules* rules,
                    SkippedLines* skipped, std::string* error) {
  *rules = AffixRules();
  // The result is not tested, so the default encoding of AffixRules must be one that ForEncoding
  // knows.
  rules->decoder = *TextDecoder::ForEncoding(rules->encoding);
  std::size_t lineNumber = 0;
  const auto fail = [&](const std::string& why) {
    *error = name + ":" + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  const auto skip = [&](const std::string& why) { skipped->Add(name, lineNumber, why); };
  // The class whose entries come next, and how many are still to come.
  AffixClass* open = nullptr;
  // A view into text, like droppedKind, so the text must stay in place during the parse.
  std::string_view openKind;
  // Goes down with each entry line of the open class, malformed ones included. Above 0 it implies
  // that open is set.
  std::uint32_t openLeft = 0;
  std::size_t openLine = 0;  // of the class's header
  std::uint32_t openAnnounced = 0;
  // A class whose header was skipped: its entries are skipped with it.
  std::string_view droppedKind;
  Flag droppedFlag = 0;
  std::string reason;
  std::size_t aliasesLeft = 0;
  bool ruleCountRead = false;
  // Reports a class that ended early: with 5 announced and 2 still to come it says that 3 follow.
  // Setting openLeft to 0 keeps the class from being reported again.
  const auto shortClass = [&] {
    if (openLeft > 0) {
      skipped->Add(name, openLine,
                   "the class's header announces " + std::to_string(openAnnounced) + " entries; " +
                       std::to_string(openAnnounced - openLeft) + " follow");
    }
    openLeft = 0;
  };

  // hunspell reads FLAG before the rest, so that flags on lines above it follow it too (nl.aff
  // names KEEPCASE and ONLYINCOMPOUND before FLAG long).
  for (std::string_view rest = text; !rest.empty();) {
    // The flag is true for the first line alone, as rest moves on while text stays put in this
    // pass.
    const std::string_view line = NextLine(&rest, rest.data() == text.data());
    // Passed over in silence here, since the second pass reports the line.
    if (line.find('\0') != std::string_view::npos) continue;
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() >= 2 && f[0] == "FLAG") {
      // An unknown syntax is ignored in this pass; the second one fails on it, with the line
      // number.
      if (f[1] == "long") rules->flagSyntax = FlagSyntax::kLong;
      if (f[1] == "num") rules->flagSyntax = FlagSyntax::kNumber;
      if (SameLetters(f[1], "UTF-8")) rules->flagSyntax = FlagSyntax::kUtf8;
    }
  }
  while (!text.empty()) {
    // Blank lines and comments count too, so that messages give the true line.
    const std::string_view line = NextLine(&text, ++lineNumber == 1);
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty() || f[0].starts_with('#')) continue;
    const std::string_view key = f[0];
    if (line.find('\0') != std::string_view::npos) {
      skip("holds a NUL byte");
      // An entry of the open class still takes its place, so that the class is not short.
      Flag flag = 0;
      if (openLeft > 0 && key == openKind && f.size() >= 2 &&
          ParseOneFlag(f[1], rules->flagSyntax, &flag, &reason) && flag == open->flag) {
        --openLeft;
      }
      continue;
    }
    // Sets a flag from the line's second field. A missing or malformed one is reported and leaves
    // the earlier value; a later good line replaces it.
    const auto special = [&](std::optional<Flag>* flag) {
      Flag value = 0;
      if (f.size() < 2) {
        skip(std::string(key) + " needs a flag");
      } else if (!ParseOneFlag(f[1], rules->flagSyntax, &value, &reason)) {
        skip(reason);
      } else {
        *flag = value;
      }
    };

    if (key == "SET" && f.size() >= 2) {
      // Holds from this line on: text decoded above it is not decoded again.
      auto decoder = TextDecoder::ForEncoding(std::string(f[1]));
      if (!decoder) return fail("the encoding " + Shown(f[1]) + " is unknown");
      rules->encoding = f[1];
      rules->decoder = *decoder;
    } else if (key == "FLAG" && f.size() >= 2) {
      if (f[1] == "long") {
        rules->flagSyntax = FlagSyntax::kLong;
      } else if (f[1] == "num") {
        rules->flagSyntax = FlagSyntax::kNumber;
      } else if (SameLetters(f[1], "UTF-8")) {
        rules->flagSyntax = FlagSyntax::kUtf8;
      } else {
        return fail("unknown flag syntax " + Shown(f[1]));
      }
    } else if (key == "AF" && f.size() >= 2) {
      std::uint32_t count = 0;
      // The first AF line holds the count and the later ones an alias each: "AF 2", "AF AB", "AF
      // C" make alias 1 the flags A and B and alias 2 the flag C.
      if (rules->flagAliases.empty() && aliasesLeft == 0 && ParseNumber(f[1], &count)) {
        aliasesLeft = count;
        // The count is the file's word: room for more grows as the aliases come.
        rules->flagAliases.reserve(std::min<std::uint32_t>(count, 4096));
        continue;
      }
      if (aliasesLeft == 0) {
        skip("more flag aliases than the AF line announced");
        continue;
      }
      // A malformed alias still takes its number, so that the aliases after it keep theirs.
      std::vector<Flag> list;
      // Flags before the malformed one may already be in the list; clearing it leaves the alias
      // empty rather than half read.
      if (!ParseFlagList(f[1], rules->flagSyntax, &list, &reason)) skip(reason), list.clear();
      rules->flagAliases.push_back(Normalized(std::move(list)));
      --aliasesLeft;
    } else if (key == "NEEDAFFIX" || key == "PSEUDOROOT") {
      special(&rules->needAffix);
    } else if (key == "FORBIDDENWORD") {
      special(&rules->forbiddenWord);
    } else if (key == "ONLYINCOMPOUND") {
      special(&rules->onlyInCompound);
    } else if (key == "CIRCUMFIX") {
      special(&rules->circumfix);
    } else if (key == "KEEPCASE") {
      special(&rules->keepCase);
    } else if (key == "FULLSTRIP") {
      rules->fullStrip = true;
    } else if (key == "CHECKSHARPS") {
      rules->checkSharps = true;
    } else if (key == "IGNORE" && f.size() >= 2) {
      std::u32string ignored;
      if (!rules->decoder.Decode(f[1], &ignored)) {
        skip("IGNORE is not text of the encoding " + rules->encoding);
        continue;
      }
      // Several IGNORE lines add up.
      rules->ignored += ignored;
    } else if ((key == "ICONV" || key == "OCONV") && f.size() >= 3) {
      std::pair<std::u32string, std::u32string> conversion;
      // DecodeText and not DecodeWord, so IGNORE letters stay in conversions. Both sides are
      // cleaned before they are compared, and a pair that comes out equal is dropped without a
      // message.
      if (!rules->DecodeText(f[1], &conversion.first) ||
          !rules->DecodeText(f[2], &conversion.second)) {
        skip(std::string(key) + " is not text of the encoding " + rules->encoding);
      } else if (conversion.first.empty()) {
        skip(std::string(key) + " converts nothing");
      } else if (conversion.first != conversion.second) {  // composed, many convert to NFC
        auto& table = key == "OCONV" ? rules->outputConversions : rules->inputConversions;
        table.push_back(std::move(conversion));
      }
    } else if (const auto flag = CompoundFlagNamed(key, &rules->compounding)) {
      special(*flag);
    } else if (const auto option = CompoundOptionNamed(key, &rules->compounding)) {
      **option = true;
    } else if ((key == "COMPOUNDMIN" || key == "COMPOUNDWORDMAX") && f.size() >= 2) {
      std::uint32_t value = 0;
      // A refused value leaves the earlier one in place. A COMPOUNDMIN of 0 is raised to 1, while
      // a COMPOUNDWORDMAX of 0 is kept.
      if (!ParseNumber(f[1], &value) || value > 255) {
        skip(std::string(key) + " is not a number from 0 to 255");
        continue;
      }
      (key == "COMPOUNDMIN" ? rules->compounding.minLetters : rules->compounding.maxParts) =
          std::max<std::uint32_t>(value, key == "COMPOUNDMIN" ? 1 : 0);
    } else if (key == "COMPOUNDRULE" && f.size() >= 2) {
      // This line is taken as the count whatever it holds, and the rules that follow are not
      // checked against it.
      if (!ruleCountRead) {  // the first line gives their number
        ruleCountRead = true;
        continue;
      }
      std::vector<CompoundOptions::RuleElement> rule;
      if (ParseCompoundRule(f[1], rules->flagSyntax, &rule, &reason)) {
        rules->compounding.rules.push_back(std::move(rule));
      } else {
        skip(reason);
      }
    } else if ((key == "REP" || key == "CHECKCOMPOUNDPATTERN") && f.size() >= 3) {
      // hunspell writes a space in a replacement as _, and anchors one with ^ and $: those
      // never make one compound another word, and a pattern with flags needs the parts' flags.
      const bool rep = key == "REP";
      const std::string_view marks = rep ? "_^$" : "/";
      // Such a line is left out without a message: "REP alot a_lot" is one. The line with the
      // count has just two fields and does not get into this branch.
      if (f[1].find_first_of(marks) != std::string_view::npos ||
          f[2].find_first_of(marks) != std::string_view::npos) {
        continue;
      }
      std::pair<std::u32string, std::u32string> pair;
      if (!rules->DecodeText(f[1], &pair.first) || !rules->DecodeText(f[2], &pair.second)) {
        skip(std::string(key) + " is not text of the encoding " + rules->encoding);
      } else if (rep) {
        rules->replacements.push_back(std::move(pair));
      } else {
        rules->compounding.forbiddenJoints.push_back(std::move(pair));
      }
    } else if (key == "PFX" || key == "SFX") {
      // A header, "SFX A Y 2", and an entry, "SFX A 0 s", can both have four fields. What tells
      // them apart is whether the open class, of the same kind and flag, still expects entries.
      Flag flag = 0;
      if (f.size() < 4) {
        skip(std::string(key) + " needs a flag and three more fields");
        continue;
      }
      if (!ParseOneFlag(f[1], rules->flagSyntax, &flag, &reason)) {
        skip(reason);
        continue;
      }
      if (key == droppedKind && flag == droppedFlag) continue;  // the header said why
      if (open != nullptr && openLeft > 0 && openKind == key && open->flag == flag) {
        AffixEntry entry;
        if (ParseEntry(*rules, f, &entry, &reason)) {
          open->entries.push_back(std::move(entry));
        } else {
          skip(reason);
        }
        // A malformed entry is counted as well; otherwise the line after the last entry would be
        // taken for one more.
        --openLeft;
        continue;
      }
      // Any other PFX or SFX line ends the open class, even if it turns out to be no proper
      // header.
      shortClass();
      std::uint32_t count = 0;
      if (!ParseNumber(f[3], &count)) {
        // Without a number this is either one entry too many of the class just read or a broken
        // header. After a broken header the kind and flag are remembered, so that its entries are
        // passed over without a message each.
        const bool surplus = open != nullptr && openKind == key && open->flag == flag;
        skip(surplus ? "more entries than the class's header announces"
                     : "the count of entries is not a number: " + Quoted(f[3]));
        if (!surplus) droppedKind = key, droppedFlag = flag;
        continue;
      }
      droppedKind = {};
      const bool prefix = key == "PFX";
      auto& classes = prefix ? rules->prefixes : rules->suffixes;
      auto& byFlag = prefix ? rules->prefixByFlag : rules->suffixByFlag;
      // The index is the place the new class is about to take, so the push_back must follow at
      // once. A second header with the same flag adds its entries to the first class, whose Y or N
      // stays.
      const auto [it, added] = byFlag.try_emplace(flag, static_cast<std::uint32_t>(classes.size()));
      if (added) classes.push_back({flag, f[2] == "Y", {}});
      // Taken after the push_back, which may move the classes. They grow nowhere else, so the
      // pointer holds until the next header sets it anew.
      open = &classes[it->second];
      openKind = key;
      openLeft = openAnnounced = count;
      openLine = lineNumber;
    }
  }
  // No header follows the last class, so its missing entries are reported here.
  shortClass();
  ResolveContinuations(rules);
  return true;
}

}  // namespace velk::hunspell
