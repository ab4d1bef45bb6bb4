// velk-cli info: what a dictionary file holds.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "builder/image_checksum.h"
#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "engine/check_rules.h"
#include "engine/compound_rules.h"
#include "engine/dictionary_image.h"
#include "velk/word_count.h"

namespace velk::cli {
namespace {

std::string Line(const char* name, const std::string& value) {
  return std::string(name) + ": " + value + "\n";
}

std::string WordsLine(const WordCount& count) {
  if (count.loops) return Line("words", "unbounded (paths loop back)");
  std::string text = count.words == UINT64_MAX ? std::to_string(count.words) + " or more"
                                               : std::to_string(count.words);
  return Line("words", text) + Line("longest word", std::to_string(count.longest) + " bytes");
}

std::string Crc(std::uint32_t crc) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
  return text;
}

std::string PartCount(const DictionaryImage& trie) {
  const WordCount count = CountImageWords(trie);
  return count.loops ? std::string("unbounded") : std::to_string(count.words);
}

// The compound lines: the parts of each role and the rules; nothing for a file without them.
std::string CompoundLines(const CompoundRules& rules) {
  if (!rules.any()) return {};
  std::string text =
      Line("compound parts", PartCount(rules.begin) + " first, " + PartCount(rules.middle) +
                                 " inner, " + PartCount(rules.end) + " last");
  std::string limits = "parts of " + std::to_string(rules.minLetters) + " letters or more";
  if (rules.maxParts != 0) limits += ", at most " + std::to_string(rules.maxParts) + " parts";
  const std::pair<std::uint32_t, const char*> kChecks[] = {
      {kCompoundCheckDuplicate, "no part twice in a row"},
      {kCompoundCheckCase, "no capital at a joint"},
      {kCompoundCheckTriple, "no three equal letters at a joint"},
      {kCompoundSimplifiedTriple, "three equal letters may be written as two"},
      {kCompoundCheckReplacement, "none a replacement away from a stored word"},
  };
  for (const auto& [bit, words] : kChecks) {
    if ((rules.options & bit) != 0) limits += std::string(", ") + words;
  }
  const auto count = [](std::size_t n, const char* what) {
    return n == 0 ? std::string() : ", " + std::to_string(n) + " " + what;
  };
  limits += count(rules.forbiddenJoints.size(), "forbidden joints");
  if (rules.forceCapital.rootBase != kNoNode) {
    limits += ", " + PartCount(rules.forceCapital) + " last parts that ask for a capital";
  }
  limits += count(rules.patterns.size(), "patterns of parts");
  return text + Line("compound rules", limits);
}

// The line of the rules a lookup applies; nothing for a file without them.
std::string CheckRulesLine(const CheckRules& rules) {
  if (!rules.any()) return {};
  std::string text = PartCount(rules.keepCase) + " keep-case words, " + PartCount(rules.forbidden) +
                     " forbidden words";
  if ((rules.options & kCheckSharpS) != 0) text += ", capitals SS for sharp s";
  if (!rules.ignored.empty())
    text += ", " + std::to_string(rules.ignored.size()) + " ignored letters";
  if (!rules.conversions.empty()) {
    text += ", " + std::to_string(rules.conversions.size()) + " input conversions";
  }
  return Line("check rules", text);
}

constexpr OptionSpec kOptions[] = {kDictOption};

int RunInfo(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.size() > 1)
    return UsageError(invocation.command.name, "info takes one dictionary file");
  const auto chosen =
      OpenChosenDictionary(options, options.operands.empty() ? nullptr : &options.operands[0]);
  if (!chosen) return kExitTrouble;
  const Dictionary& dictionary = chosen->dictionary;
  const WordCount count = CountWords(dictionary);
  if (!StillUnchanged(*chosen)) return kExitTrouble;
  std::error_code ec;
  const auto size = std::filesystem::file_size(chosen->path, ec);
  Output& out = invocation.out;
  out.Append(Line("file", chosen->path));
  out.Append(Line("file size", std::to_string(size) + " bytes"));
  out.Append(Line("cells", std::to_string(ImageOf(dictionary).cellCount)));
  out.Append(Line("root base", std::to_string(ImageOf(dictionary).rootBase)));
  out.Append(WordsLine(count));
  out.Append(Line("code page", std::string(dictionary.codePage().name())));
  out.Append(Line("language", dictionary.languageTag().empty()
                                  ? std::string("none given")
                                  : std::string(dictionary.languageName()) + " (" +
                                        std::string(dictionary.languageTag()) + ")"));
  out.Append(CompoundLines(CompoundRulesOf(dictionary)));
  out.Append(CheckRulesLine(CheckRulesOf(dictionary)));
  const std::optional<std::uint32_t> recorded = dictionary.recordedChecksum();
  if (!recorded) {
    out.Append(Line("checksum", "none (the file has no code-page block)"));
    return kExitSuccess;
  }
  const std::uint32_t actual = HeaderAndCellsChecksum(dictionary);
  if (actual != *recorded) {
    out.Append(Line("checksum",
                    "CRC-32 " + Crc(*recorded) + ", but header and cells give " + Crc(actual)));
    return Trouble(chosen->path + ": damaged: header and cells do not match the checksum " +
                   "of the code-page block");
  }
  out.Append(Line("checksum", "CRC-32 " + Crc(actual) + ", matches header and cells"));
  return kExitSuccess;
}

}  // namespace

const Command kInfoCommand = {
    "info", "info [OPTION]... [DICT]",
    "Print what the dictionary DICT (or the one of -d) holds: its file size, cells, root\n"
    "base, words, longest word, code page and language, the parts and rules of compounds\n"
    "and the rules a check applies when it has them, and check the checksum of header and\n"
    "cells that a file with a code-page block records (exit 2 when it differs).",
    kOptions, RunInfo};

}  // namespace velk::cli
