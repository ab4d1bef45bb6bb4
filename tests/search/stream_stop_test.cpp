// Stopping a long stream of words at once: once request_stop() has returned, whether another
// thread called it between two words or while one was with the sink, or the sink itself from
// inside AddSuggestion, the sink gets no word more. A full suggestion list ends the search
// too, and stays whole.
#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

// Words before the stop: enough that the stop falls in the middle of every stream below.
constexpr std::size_t kWordsBeforeStop = 1000;

// Every string of a to z of 1 to 4 letters (475,254 words), ascending, compiled by the builder.
struct DenseDictionary {
  std::vector<std::string> words;
  std::vector<std::uint32_t> image;
};

const DenseDictionary& Dense() {
  static const DenseDictionary dense = [] {
    DenseDictionary made;
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 4; ++length) {
      std::vector<std::string> longer;
      for (const std::string& start : shorter) {
        for (char c = 'a'; c <= 'z'; ++c) longer.push_back(start + c);
      }
      made.words.insert(made.words.end(), longer.begin(), longer.end());
      shorter.swap(longer);
    }
    std::sort(made.words.begin(), made.words.end());
    made.image = test::ImageOfWords(made.words);
    return made;
  }();
  return dense;
}

using Search = std::function<void(const Dictionary&, ResultSink&, std::stop_token)>;

// A search on one of the dictionaries, and the words it must give in the order it gives them
// (empty where the order is not defined: close spellings are checked entry by entry).
struct StreamCase {
  const char* name;
  bool dense;  // on Dense(), else on the endless image of every byte
  Search search;
  test::Listing inOrder;
};

const std::string kLongQuery(20, 'a');

std::vector<StreamCase> StreamCases() {
  const test::Listing all = test::MatchesByBruteForce(Dense().words, "*", CaseMode::kEitherCase);
  return {
      {"enumeration", true, [](auto& d, auto& sink, auto stop) { ForEachWord(d, sink, stop); },
       all},
      {"pattern *", true,
       [](auto& d, auto& sink, auto stop) {
         MatchPattern(d, "*", CaseMode::kEitherCase, sink, stop);
       },
       all},
      {"pattern *x?", true,
       [](auto& d, auto& sink, auto stop) {
         MatchPattern(d, "*x?", CaseMode::kExactCase, sink, stop);
       },
       test::MatchesByBruteForce(Dense().words, "*x?", CaseMode::kExactCase)},
      {"close spellings",
       false,
       [](auto& d, auto& sink, auto stop) {
         FindCloseSpellings(d, kLongQuery, CaseMode::kEitherCase, sink, stop);
       },
       {}},
  };
}

// What a stream handed on: as many as the sink got, the words in order, and each one at a
// distance the search may give it.
void ExpectFoundSoFar(const StreamCase& c, const test::Listing& got) {
  ASSERT_FALSE(got.empty());
  if (!c.inOrder.empty()) {
    ASSERT_LE(got.size(), c.inOrder.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), c.inOrder.begin()));
    return;
  }
  for (const test::Listed& entry : got) {
    ASSERT_LE(entry.distance, 2) << test::Printable(entry.word);
    ASSERT_LE(test::CloseDistance(kLongQuery, entry.word, CaseMode::kEitherCase), entry.distance)
        << test::Printable(entry.word);
  }
}

// Records every word it gets. onWord(n) runs as the nth word arrives, before it is recorded,
// on the searching thread.
class RecordingSink final : public ResultSink {
 public:
  explicit RecordingSink(std::function<void(std::size_t)> onWord) : onWord_(std::move(onWord)) {}

  bool AddSuggestion(std::string_view word, int distance) override {
    arrived_.store(got_.size() + 1, std::memory_order_release);
    onWord_(got_.size() + 1);
    got_.push_back({std::string(word), distance});
    recorded_.store(got_.size(), std::memory_order_release);
    return true;
  }

  // The words that have arrived, and those recorded: one fewer while a word is being handled.
  std::size_t arrived() const { return arrived_.load(std::memory_order_acquire); }
  std::size_t recorded() const { return recorded_.load(std::memory_order_acquire); }
  // Read once the search has returned.
  const test::Listing& got() const { return got_; }

 private:
  std::function<void(std::size_t)> onWord_;
  test::Listing got_;
  std::atomic<std::size_t> arrived_{0};
  std::atomic<std::size_t> recorded_{0};
};

enum class Stopper {
  kOtherThreadBetweenWords,  // another thread, once the sink has had kWordsBeforeStop words
  kOtherThreadDuringAWord,   // the same, the sink holding that word until the stop is under way
  kTheSinkItself,            // the sink, from inside AddSuggestion
};

// Runs the search with the stop made so; returns the words the sink had when request_stop()
// returned (the one it is handling included, when it stops the search itself), and fills got
// with what it had when the search returned.
std::size_t StopStream(const StreamCase& c, const Dictionary& dictionary, Stopper stopper,
                       test::Listing* got) {
  std::stop_source stop;
  std::size_t countAtStop = 0;
  RecordingSink sink([&](std::size_t arrived) {
    if (arrived != kWordsBeforeStop) return;
    if (stopper == Stopper::kTheSinkItself) {
      stop.request_stop();
      countAtStop = arrived;
    } else if (stopper == Stopper::kOtherThreadDuringAWord) {
      // stop_requested() turns true as request_stop() begins, before it waits for this word.
      while (!stop.stop_requested()) std::this_thread::yield();
    }
  });
  std::thread searcher([&] { c.search(dictionary, sink, stop.get_token()); });
  if (stopper != Stopper::kTheSinkItself) {
    while (sink.arrived() < kWordsBeforeStop) std::this_thread::yield();
    stop.request_stop();
    countAtStop = sink.recorded();
  }
  searcher.join();
  *got = sink.got();
  return countAtStop;
}

TEST(StreamStop, NoWordReachesTheSinkOnceTheStopHasReturned) {
  const Dictionary dense = test::AttachImage(Dense().image);
  const auto endlessImage = test::EndlessImage(1, 255);
  const Dictionary endless = test::AttachImage(endlessImage);
  const struct {
    const char* name;
    Stopper stopper;
  } stoppers[] = {{"another thread, between words", Stopper::kOtherThreadBetweenWords},
                  {"another thread, during a word", Stopper::kOtherThreadDuringAWord},
                  {"the sink itself", Stopper::kTheSinkItself}};
  for (const StreamCase& c : StreamCases()) {
    for (const auto& s : stoppers) {
      SCOPED_TRACE(std::string(c.name) + ", stopped by " + s.name);
      test::Listing got;
      const std::size_t countAtStop = StopStream(c, c.dense ? dense : endless, s.stopper, &got);
      EXPECT_EQ(got.size(), countAtStop);
      EXPECT_GE(countAtStop, kWordsBeforeStop);
      if (s.stopper != Stopper::kOtherThreadBetweenWords) {
        EXPECT_EQ(countAtStop, kWordsBeforeStop);
      }
      ExpectFoundSoFar(c, got);
    }
  }
}

// A stop that comes while a word is with a sink that blocks (output to a full pipe) waits for
// the search to see it, asleep: its thread uses no processor time meanwhile.
TEST(StreamStop, AStopWaitingForABlockedSinkSleeps) {
  const Dictionary dense = test::AttachImage(Dense().image);
  std::atomic<bool> inSink{false}, release{false};
  CallbackSink blocked([&](std::string_view, int) {
    inSink = true;
    inSink.notify_all();
    release.wait(false);
    return true;
  });
  std::stop_source stop;
  std::thread searcher([&] { ForEachWord(dense, blocked, stop.get_token()); });
  inSink.wait(false);
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    stop.request_stop();
    stopped = true;
  });
  clockid_t stopperClock;
  ASSERT_EQ(pthread_getcpuclockid(stopper.native_handle(), &stopperClock), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(stopped);  // the word is still with the sink
  timespec used{};
  ASSERT_EQ(clock_gettime(stopperClock, &used), 0);
  EXPECT_LT(used.tv_sec * 1000 + used.tv_nsec / 1000000, 100) << "the waiting stop spun";
  release = true;
  release.notify_all();
  stopper.join();
  searcher.join();
  EXPECT_TRUE(stopped);
}

// Hands words on to a list and counts those offered after the list first refused one.
class RefusalWatch final : public ResultSink {
 public:
  explicit RefusalWatch(ResultSink& list) : list_(list) {}
  bool AddSuggestion(std::string_view word, int distance) override {
    if (refused_) ++afterRefusal_;
    const bool taken = list_.AddSuggestion(word, distance);
    refused_ = refused_ || !taken;
    return taken;
  }
  bool refused() const { return refused_; }
  int afterRefusal() const { return afterRefusal_; }

 private:
  ResultSink& list_;
  bool refused_ = false;
  int afterRefusal_ = 0;
};

TEST(StreamStop, AFullSuggestionListEndsTheSearchAndStaysWhole) {
  const Dictionary dense = test::AttachImage(Dense().image);
  const auto endlessImage = test::EndlessImage(1, 255);
  const Dictionary endless = test::AttachImage(endlessImage);
  for (const StreamCase& c : StreamCases()) {
    SCOPED_TRACE(c.name);
    SuggestionList list(kWordsBeforeStop);
    RefusalWatch watch(list);
    c.search(c.dense ? dense : endless, watch, {});
    EXPECT_TRUE(watch.refused());
    EXPECT_EQ(watch.afterRefusal(), 0);
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.number_suggestions(), static_cast<int>(kWordsBeforeStop));
    EXPECT_EQ(test::ChainLength(list), list.number_suggestions());
    // Listed by distance, then by byte order, each word once.
    const test::Listing listed = test::TakeListing(list);
    ASSERT_EQ(listed.size(), kWordsBeforeStop);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.word < b.word;
    }));
    std::set<std::string> distinct;
    for (const test::Listed& entry : listed) distinct.insert(entry.word);
    EXPECT_EQ(distinct.size(), listed.size());
    ExpectFoundSoFar(c, listed);
  }
}

}  // namespace
}  // namespace velk
