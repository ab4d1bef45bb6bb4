// A program with a SIGBUS handler of its own: the dictionaries' guard hands it every fault
// that is not a dictionary's, stays installed after such a fault, and a handler installed
// after the first open keeps the guard working by asking HandleDictionaryFault first. Its own
// executable, so that no other test opens a dictionary before the program's handler is in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <setjmp.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/all_words.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

// What the program's own handler sees. A signal handler can reach nothing else.
std::atomic<int> ownFaults{0};   // faults with an address (si_code > 0)
std::atomic<int> ownSignals{0};  // SIGBUS sent by raise() or kill()
std::atomic<bool> jumpArmed{false};
sigjmp_buf backFromFault;

// The program's handler: a fault of its own is expected only where the test arms the jump;
// any other one (a dictionary's, had the guard let it through) fails the test at once.
extern "C" void OwnHandler(int, siginfo_t* info, void*) {
  if (info->si_code <= 0) {
    ++ownSignals;
    return;
  }
  ++ownFaults;
  if (jumpArmed.exchange(false)) siglongjmp(backFromFault, 1);
  static const char kMessage[] = "the program's handler got a fault it did not cause\n";
  (void)!::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  ::_exit(3);
}

// A handler installed after the first open: the dictionaries' faults first, then its own.
extern "C" void LaterHandler(int signal, siginfo_t* info, void* context) {
  if (HandleDictionaryFault(info)) return;
  OwnHandler(signal, info, context);
}

void Install(void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action = {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(::sigaction(SIGBUS, &action, nullptr), 0);
}

// Reads a page of a file of the program's own that was cut short under its mapping: a fault
// that is no dictionary's. True when the program's handler took it.
bool FaultOfTheProgram(const test::TempDir& dir) {
  const std::string path = dir.Write("own.dat", std::string(2 * 4096, 'x')).string();
  const int fd = ::open(path.c_str(), O_RDONLY);
  void* mapped = ::mmap(nullptr, 2 * 4096, PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) return false;
  std::filesystem::resize_file(path, 0);
  const int before = ownFaults.load();
  if (sigsetjmp(backFromFault, 1) == 0) {
    jumpArmed = true;
    (void)*static_cast<volatile const char*>(mapped);
    jumpArmed = false;
  }
  ::munmap(mapped, 2 * 4096);
  return ownFaults.load() == before + 1;
}

// Opens a dictionary of many pages, reads it all, cuts its file short and searches it again:
// the search must end, and the change be reported.
void SearchADictionaryCutShort(const test::TempDir& dir, const std::string& name) {
  std::vector<std::string> words;
  for (int i = 0; i < 20000; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "w%d", i * 7919);
    words.emplace_back(word);
  }
  const std::string path = dir.Write(name, test::ImageBytes(test::ImageOfWords(words))).string();
  ASSERT_GT(std::filesystem::file_size(path), 8u * 4096);
  const Dictionary dictionary = test::OpenFile(path);
  EXPECT_EQ(test::AllWords(dictionary).size(), words.size());
  std::filesystem::resize_file(path, 4096);
  EXPECT_LT(test::AllWords(dictionary).size(), words.size());
  EXPECT_FALSE(WordExists(dictionary, words.back(), CaseMode::kExactCase));
  Error error;
  EXPECT_FALSE(dictionary.Unchanged(&error));
  EXPECT_EQ(error.code, ErrorCode::kChangedOnDisk);
}

TEST(OwnBusHandler, KeepsItsFaultsAndTheDictionariesKeepTheirGuard) {
  const test::TempDir dir;
  Install(OwnHandler);  // before any dictionary is opened
  SearchADictionaryCutShort(dir, "first.bin");
  EXPECT_EQ(ownFaults.load(), 0);

  // The program's faults and signals reach its handler, again and again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(FaultOfTheProgram(dir));
    ASSERT_EQ(::raise(SIGBUS), 0);
    EXPECT_EQ(ownSignals.load(), i + 1);
  }
  // The guard is still there: a dictionary cut short after those faults still ends its search.
  SearchADictionaryCutShort(dir, "second.bin");
  EXPECT_EQ(ownFaults.load(), 2);

  // A handler that replaces the guard keeps it working through HandleDictionaryFault.
  Install(LaterHandler);
  SearchADictionaryCutShort(dir, "third.bin");
  EXPECT_EQ(ownFaults.load(), 2);
  EXPECT_TRUE(FaultOfTheProgram(dir));
  EXPECT_EQ(ownFaults.load(), 3);
}

}  // namespace
}  // namespace velk
