#include "cli/cli_support.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "cli/remembered_dictionary.h"
#include "engine/dictionary.h"
#include "engine/stop_request.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

// Set by the SIGINT handler; std::atomic<bool> is lock-free, so the handler may touch it.
std::atomic<bool> interrupted{false};

std::string openedPath;  // the dictionary that OpenDictionary loaded

constexpr std::size_t kPrintedBlockBytes = 64 * 1024;  // what a WordPrinter gathers

extern "C" void OnInterrupt(int) {
  interrupted.store(true);
  stopRequested.store(true);
}

}  // namespace

const OptionSpec kDictOption = {'d', "dict", true};
const OptionSpec kCaseOption = {'s', "case-sensitive", false};

const char* UsageText() {
  return "usage: velk-cli COMMAND [OPTIONS] [ARGS]\n"
         "\n"
         "  check [-d DICT] [-s] WORD          say whether WORD exists (exit 0 if so, else 1)\n"
         "  check [-d DICT] [-s] [-v] WORD...  print the words that exist (-v: that do not);\n"
         "  check [-d DICT] [-s] [-v] -        the same for the words on standard input\n"
         "  close [-d DICT] [-s] [--distance] QUERY\n"
         "                                     close spellings (distance 1, or 2 from 7 bytes)\n"
         "  match [-d DICT] [-s] PATTERN       words matching PATTERN: ? one byte, * any run,\n"
         "                                     + a run of one or more\n"
         "  info DICT                          cells, root base, words, longest word, size\n"
         "  dump DICT                          every word, in byte order\n"
         "  build -o OUT [--input-encoding utf8|cp1252] [--skip-invalid] [FILE...]\n"
         "                                     compile word lists (one word a line; standard\n"
         "                                     input when no FILE or -) into a dictionary\n"
         "\n"
         "  -d, --dict PATH        the dictionary; default $VELK_DICTIONARY, then the one the\n"
         "                         desktop program remembers\n"
         "  -s, --case-sensitive   letter case matters (default: letters match either case)\n"
         "  --help, --version\n"
         "\n"
         "Exit status: 0 found, 1 not found, 2 trouble, 130 interrupted.\n";
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n%s", message.c_str(), UsageText());
  return kExitTrouble;
}

int Trouble(const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  return kExitTrouble;
}

std::string DictionaryPath(const ParsedOptions& options) {
  if (options.Has(kDictOption.longName)) return options.Value(kDictOption.longName);
  if (const char* env = std::getenv("VELK_DICTIONARY"); env && *env) return env;
  return RememberedDictionaryPath();
}

bool OpenDictionary(const ParsedOptions& options) {
  const std::string path = DictionaryPath(options);
  if (path.empty()) {
    Trouble("no dictionary: give -d PATH or set VELK_DICTIONARY");
    return false;
  }
  std::string reason;
  if (!LoadDictionary(path.c_str(), &reason)) {
    Trouble(path + ": " + reason);
    return false;
  }
  openedPath = path;
  caseSensitive = options.Has(kCaseOption.longName) ? 1 : 0;
  return true;
}

bool DictionaryUnchanged() {
  std::string reason;
  if (CheckLoadedDictionary(&reason)) return true;
  Trouble(openedPath + ": " + reason);
  return false;
}

WordPrinter::WordPrinter() { block_.reserve(2 * kPrintedBlockBytes); }

WordPrinter::~WordPrinter() { WriteBlock(); }

void WordPrinter::Print(std::string_view word, std::string_view suffix) {
  AppendCodePageAsUtf8(word, block_);
  block_.append(suffix);
  if (block_.size() >= kPrintedBlockBytes) WriteBlock();
}

void WordPrinter::WriteBlock() {
  std::fwrite(block_.data(), 1, block_.size(), stdout);
  block_.clear();
}

void CatchInterrupt() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() { return interrupted.load(); }

}  // namespace velk::cli
