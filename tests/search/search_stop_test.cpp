// Stopping a running search from another thread: the walk unwinds, and the list it leaves is
// whole (every entry complete and counted) and holds only what the search really found.
#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>

#include <set>
#include <thread>

#include "engine/close_spellings.h"
#include "engine/dictionary.h"
#include "engine/pattern_search.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"
#include "tests/search/hand_packed_cells.h"
#include "tests/search/search_listing.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

std::chrono::nanoseconds CpuTimeOf(std::thread& thread) {
  clockid_t clock;
  timespec used{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) == 0) clock_gettime(clock, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// Runs search on a worker and stops it once the worker has had 20 ms of processor time: on
// a slow or busy machine it has done as much work as on a fast one, never less.
template <typename Search>
void StopAfterSomeWork(Search search) {
  stopRequested.store(false);
  std::thread worker(search);
  while (CpuTimeOf(worker) < std::chrono::milliseconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  stopRequested.store(true);
  worker.join();
  stopRequested.store(false);
}

// The word after w in the walk's order over {a, b}, words of up to 255 bytes.
std::string NextInWalkOrder(std::string w) {
  if (w.size() < 255) return w + 'a';
  while (!w.empty() && w.back() == 'b') w.pop_back();
  if (!w.empty()) w.back() = 'b';
  return w;
}

TEST(SearchStop, StoppedPatternSearchLeavesTheWordsFoundSoFar) {
  const auto image = test::EndlessImage('a', 'b');
  test::AttachImage(image);
  StopAfterSomeWork([] { MatchPattern("*"); });
  ASSERT_GT(suggestionList.number_suggestions, 0);
  EXPECT_EQ(test::ChainLength(), suggestionList.number_suggestions);
  // Found in byte order, depth first: the list is the first words of that order, no gaps.
  const test::Listing listed = test::TakeListing();
  EXPECT_EQ(listed.front(), (test::Listed{"a", 0}));
  for (std::size_t i = 1; i < listed.size(); ++i) {
    ASSERT_EQ(listed[i].word, NextInWalkOrder(listed[i - 1].word)) << i;
    ASSERT_EQ(listed[i].distance, 0);
  }
  UnloadDictionary();
}

TEST(SearchStop, StoppedCloseSpellingsLeaveWholeEntries) {
  const auto image = test::EndlessImage(1, 255);
  test::AttachImage(image);
  const std::string query(20, 'a');
  StopAfterSomeWork([&query] { FindCloseSpellings(query.c_str()); });
  ASSERT_GT(suggestionList.number_suggestions, 0);
  EXPECT_EQ(test::ChainLength(), suggestionList.number_suggestions);
  std::set<std::string> seen;
  for (const test::Listed& entry : test::TakeListing()) {
    EXPECT_TRUE(seen.insert(entry.word).second);
    // Every path is a word here; the distance found so far may still be above the final one.
    const int distance = test::CloseDistance(query, entry.word, false);
    EXPECT_LE(distance, entry.distance) << ::testing::PrintToString(entry.word);
    EXPECT_LE(entry.distance, 2);
  }
  UnloadDictionary();
}

TEST(SearchStop, SearchStartedWithStopRequestedAddsNothing) {
  const auto image = test::ImageOfWords({"cat", "bat"});
  test::AttachImage(image);
  stopRequested.store(true);
  FindCloseSpellings("cat");
  MatchPattern("*");
  EXPECT_EQ(suggestionList.head, nullptr);
  stopRequested.store(false);
  MatchPattern("*");
  EXPECT_EQ(test::TakeListing(), (test::Listing{{"bat", 0}, {"cat", 0}}));
  UnloadDictionary();
}

}  // namespace
}  // namespace velk
