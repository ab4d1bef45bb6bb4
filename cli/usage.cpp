#include "cli/usage.h"

#include <iterator>
#include <string>

#include "velk/version.h"

namespace velk::cli {
namespace {

#define VELK_DICT_OPTIONS                                                                  \
  "  -d, --dict=PATH         the dictionary; default $VELK_DICTIONARY, then the one the\n" \
  "                          desktop program remembers (~/.config/Velk/Velk.conf,\n"       \
  "                          then /etc/xdg/Velk/Velk.conf)\n"                              \
  "  -s, --case-sensitive    letter case matters (default: letters match either case)\n"

#define VELK_HELP_OPTION "      --help              display this help and exit\n"

struct Help {
  std::string_view command;
  std::string_view text;
};

constexpr Help kHelps[] = {
    {"check",
     "Usage: velk-cli check [OPTION]... WORD\n"
     "  or:  velk-cli check [OPTION]... WORD... | -\n"
     "With one WORD, say whether it exists: \"This word exists\" (exit 0) or \"This word\n"
     "does not exist\" (exit 1). With several words, or - for words on standard input one a\n"
     "line, print the words that exist, grep style (exit 0 if any was printed, else 1).\n"
     "A line holding a NUL byte is no word: it counts as not existing and is reported.\n"
     "\n" VELK_DICT_OPTIONS "  -v, --invert-match      print the words that do not exist\n"
     "  -q, --quiet             print nothing; the exit status tells\n"
     "      --line-buffered     write each answer at once, for a program that talks to\n"
     "                          velk-cli line by line\n" VELK_HELP_OPTION},
    {"close",
     "Usage: velk-cli close [OPTION]... QUERY\n"
     "  or:  velk-cli close [OPTION]... QUERY QUERY... | -\n"
     "Print the close spellings of QUERY (within 1 edit, 2 from 7 characters on), one a\n"
     "line, nearest first, then in byte order. With several queries, or - for queries on\n"
     "standard input one a line, print one line per query: the query, then a TAB before\n"
     "each close spelling; a query without any stands alone on its line.\n"
     "Exit 0 if any was printed, else 1.\n"
     "\n" VELK_DICT_OPTIONS
     "      --distance          follow each close spelling with a TAB and its distance\n"
     "      --line-buffered     write each query's line at once\n" VELK_HELP_OPTION},
    {"match",
     "Usage: velk-cli match [OPTION]... PATTERN\n"
     "Print the words that match PATTERN as a whole, one a line, in byte order, as they are\n"
     "found: ? stands for one character, * for any run of characters, + for a run of at\n"
     "least one. Exit 0 if any was printed, else 1.\n"
     "\n" VELK_DICT_OPTIONS VELK_HELP_OPTION},
    {"spell",
     "Usage: velk-cli spell [OPTION]... [FILE]...\n"
     "Print the unknown words of UTF-8 text, each once, in the order they first appear.\n"
     "Without FILE, or for -, read standard input. Words are runs of letters that the\n"
     "dictionary's code page holds; an apostrophe or a hyphen between two letters belongs\n"
     "to the word. Exit 0 if every word is known, 1 if some are not.\n"
     "\n" VELK_DICT_OPTIONS
     "  -n, --line-number       print every occurrence as FILE:LINE:COLUMN: WORD\n"
     "      --suggest           follow each unknown word with a TAB before each of its\n"
     "                          close spellings, nearest first\n"
     "  -p, --personal=FILE     the words of FILE (UTF-8, one a line) are known too\n"
     "      --line-buffered     write each line of output at once\n" VELK_HELP_OPTION},
    {"info",
     "Usage: velk-cli info [OPTION]... [DICT]\n"
     "Print what the dictionary DICT (or the one of -d) holds: its file size, cells, root\n"
     "base, words, longest word and code page, and check the checksum of header and cells\n"
     "that a file of a code page other than WINDOWS-1252 records (exit 2 when it differs).\n"
     "\n" VELK_DICT_OPTIONS VELK_HELP_OPTION},
    {"dump",
     "Usage: velk-cli dump [OPTION]... [DICT]\n"
     "Print every word of the dictionary DICT (or the one of -d), one a line, in byte order.\n"
     "\n" VELK_DICT_OPTIONS VELK_HELP_OPTION},
    {"build",
     "Usage: velk-cli build -o OUT [OPTION]... [FILE]...\n"
     "Compile word lists, one word a line, into the dictionary OUT. Without FILE, or for -,\n"
     "read standard input. Empty lines are skipped, a trailing CR is dropped, duplicates\n"
     "are merged. A word the dictionary cannot hold stops the build with its file and line,\n"
     "and nothing is written. OUT is replaced at once, never half-written; a symbolic link\n"
     "is written through to its target; a FIFO, a device or a folder is refused.\n"
     "\n"
     "  -o, --output=OUT        the dictionary to write; - for standard output\n"
     "      --input-encoding=NAME  the encoding of the word lists, any name iconv knows\n"
     "                          (default UTF-8; CP1252, latin1, ISO-8859-15...)\n"
     "      --code-page=NAME    the dictionary's code page: WINDOWS-1252, WINDOWS-1250,\n"
     "                          WINDOWS-1251, WINDOWS-1253, WINDOWS-1254, WINDOWS-1257 or\n"
     "                          ISO-8859-3 (or another iconv name of one); default the\n"
     "                          first of these that holds every word\n"
     "      --skip-invalid      skip the words the dictionary cannot hold, and count "
     "them\n" VELK_HELP_OPTION},
};

}  // namespace

std::string_view ProgramHelp() {
  return "Usage: velk-cli COMMAND [OPTION]... [ARGUMENT]...\n"
         "Look words up in a Velk dictionary, list close spellings and pattern matches,\n"
         "spell-check running text, and compile word lists into dictionaries.\n"
         "\n"
         "  check WORD              say whether WORD exists (exit 0 if so, else 1)\n"
         "  check WORD... | -       print the words that exist (-v: that do not), grep style;\n"
         "                          - reads words from standard input, one a line\n"
         "  close QUERY             the close spellings of QUERY, nearest first, one a line\n"
         "  close QUERY... | -      one line per query: the query, TAB, its close spellings\n"
         "                          separated by TABs\n"
         "  match PATTERN           the words that match PATTERN: ? one character, * any run,\n"
         "                          + a run of one or more\n"
         "  spell [FILE]...         the unknown words of UTF-8 text, each once\n"
         "  info [DICT]             file size, cells, root base, words, longest word, code page\n"
         "  dump [DICT]             every word, in byte order\n"
         "  build -o OUT [FILE]...  compile word lists (one word a line) into a dictionary\n"
         "\n"
         "Options of the commands that read a dictionary (all but build):\n" VELK_DICT_OPTIONS
         "\n"
         "'velk-cli COMMAND --help' lists a command's own options.\n"
         "      --help              display this help and exit\n"
         "      --version           output version information and exit\n"
         "\n"
         "Exit status: 0 found (spell: every word known), 1 not found (spell: some word\n"
         "unknown), 2 trouble, 130 interrupted by Ctrl-C.\n";
}

std::string_view CommandHelp(std::string_view command) {
  for (const Help& help : kHelps) {
    if (help.command == command) return help.text;
  }
  return ProgramHelp();
}

std::string VersionText() {
  return std::string("velk-cli (Velk) ") + kVersionString +
         "\n"
         "The dictionary engine of Velk for terminals and scripts, and its dictionary compiler.\n";
}

}  // namespace velk::cli
