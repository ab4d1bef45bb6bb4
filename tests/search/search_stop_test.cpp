// Stopping a running search from another thread: the walk unwinds, and the list it leaves is
// whole (every entry complete and counted) and holds only what the search really found.
#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <set>
#include <stop_token>
#include <thread>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

std::chrono::nanoseconds CpuTimeOf(std::thread& thread) {
  clockid_t clock;
  timespec used{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) == 0) clock_gettime(clock, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// Hands the words on to a list and counts them, for the thread that stops the search.
class CountedSink final : public ResultSink {
 public:
  explicit CountedSink(ResultSink& list) : list_(list) {}
  bool AddSuggestion(std::string_view word, int distance) override {
    const bool taken = list_.AddSuggestion(word, distance);
    words_.fetch_add(1, std::memory_order_release);
    return taken;
  }
  long words() const { return words_.load(std::memory_order_acquire); }

 private:
  ResultSink& list_;
  std::atomic<long> words_{0};
};

// Runs search(sink, stop token) into list on a worker and stops it once the worker has had
// 20 ms of processor time and found a word: on a slow or busy machine it has done as much
// work as on a fast one, never less. The word is waited for too, since the worker's time also
// counts what the kernel does for it, such as a page fault under memory pressure.
template <typename Search>
void StopAfterSomeWork(SuggestionList& list, Search search) {
  std::stop_source stop;
  CountedSink sink(list);
  std::thread worker([&search, &sink, token = stop.get_token()] { search(sink, token); });
  while (CpuTimeOf(worker) < std::chrono::milliseconds(20) || sink.words() == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  stop.request_stop();
  worker.join();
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
  const Dictionary dictionary = test::AttachImage(image);
  SuggestionList list;
  StopAfterSomeWork(list, [&](ResultSink& sink, std::stop_token stop) {
    MatchPattern(dictionary, "*", CaseMode::kEitherCase, sink, stop);
  });
  ASSERT_GT(list.number_suggestions(), 0);
  EXPECT_EQ(test::ChainLength(list), list.number_suggestions());
  // Found in byte order, depth first: the list is the first words of that order, no gaps.
  const test::Listing listed = test::TakeListing(list);
  EXPECT_EQ(listed.front(), (test::Listed{"a", 0}));
  for (std::size_t i = 1; i < listed.size(); ++i) {
    ASSERT_EQ(listed[i].word, NextInWalkOrder(listed[i - 1].word)) << i;
    ASSERT_EQ(listed[i].distance, 0);
  }
}

TEST(SearchStop, StoppedCloseSpellingsLeaveWholeEntries) {
  const auto image = test::EndlessImage(1, 255);
  const Dictionary dictionary = test::AttachImage(image);
  const std::string query(20, 'a');
  SuggestionList list;
  StopAfterSomeWork(list, [&](ResultSink& sink, std::stop_token stop) {
    FindCloseSpellings(dictionary, query, CaseMode::kEitherCase, sink, stop);
  });
  ASSERT_GT(list.number_suggestions(), 0);
  EXPECT_EQ(test::ChainLength(list), list.number_suggestions());
  std::set<std::string> seen;
  for (const test::Listed& entry : test::TakeListing(list)) {
    EXPECT_TRUE(seen.insert(entry.word).second);
    // Every path is a word here; the distance found so far may still be above the final one.
    const int distance = test::CloseDistance(query, entry.word, CaseMode::kEitherCase);
    EXPECT_LE(distance, entry.distance) << ::testing::PrintToString(entry.word);
    EXPECT_LE(entry.distance, 2);
  }
}

TEST(SearchStop, SearchStartedWithStopRequestedAddsNothing) {
  const auto image = test::ImageOfWords({"cat", "bat"});
  const Dictionary dictionary = test::AttachImage(image);
  std::stop_source stop;
  stop.request_stop();
  SuggestionList list;
  FindCloseSpellings(dictionary, "cat", CaseMode::kEitherCase, list, stop.get_token());
  MatchPattern(dictionary, "*", CaseMode::kEitherCase, list, stop.get_token());
  ForEachWord(dictionary, list, stop.get_token());
  EXPECT_EQ(list.number_suggestions(), 0);
  MatchPattern(dictionary, "*", CaseMode::kEitherCase, list);
  EXPECT_EQ(test::TakeListing(list), (test::Listing{{"bat", 0}, {"cat", 0}}));
}

}  // namespace
}  // namespace velk
