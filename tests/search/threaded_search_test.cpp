// Many threads on two dictionaries at once: every lookup, close-spellings search and pattern
// search answers as it does alone, and the labels that a dictionary finds on first use are
// found once, whatever the number of threads asking. Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/dictionary_labels.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

constexpr int kThreads = 8;

// What one dictionary is asked, and what it answers.
struct Queries {
  std::vector<std::string> lookups;
  std::vector<std::string> close;
  std::vector<std::string> patterns;
};

struct Answers {
  std::vector<bool> exists;          // lookups in either case, then in exact case
  std::vector<test::Listing> lists;  // close spellings, then patterns, each in both modes
  bool operator==(const Answers&) const = default;
};

// Words of the list, half of them with a byte changed (mostly misses, some case changes),
// misspellings at distance 1 and 2, and patterns of every kind.
Queries QueriesFor(const std::vector<std::string>& words, unsigned seed) {
  std::mt19937 random(seed);
  Queries queries;
  for (int i = 0; i < 400; ++i) {
    std::string word = words[random() % words.size()];
    if (i % 2 == 1) word[random() % word.size()] = "aeEst"[random() % 5];
    queries.lookups.push_back(word);
    if (i % 40 == 0) queries.close.push_back(word);
  }
  for (const char* close : {"tabel", "wierd", "recieve", "seperate", "maisson", "ecrie"}) {
    queries.close.push_back(close);
  }
  queries.patterns = {"b?t", "c??e", "*ing", "a+b*", "*a*e*i*", "*'s", "*tion", "?"};
  return queries;
}

// Every query in both modes, the searches beginning at query first so that threads meet in
// different places.
Answers Ask(const Dictionary& dictionary, const Queries& queries, std::size_t first) {
  Answers answers;
  for (const CaseMode mode : test::kBothCaseModes) {
    for (const std::string& word : queries.lookups) {
      answers.exists.push_back(WordExists(dictionary, word, mode));
    }
  }
  const std::size_t searches = queries.close.size() + queries.patterns.size();
  answers.lists.resize(2 * searches);
  for (std::size_t n = 0; n < searches; ++n) {
    const std::size_t i = (first + n) % searches;
    for (int m = 0; m < 2; ++m) {
      test::Listing& listing = answers.lists[2 * i + m];
      if (i < queries.close.size()) {
        listing = test::CloseSpellingsOf(dictionary, queries.close[i], test::kBothCaseModes[m]);
      } else {
        listing = test::MatchesOf(dictionary, queries.patterns[i - queries.close.size()],
                                  test::kBothCaseModes[m]);
      }
    }
  }
  return answers;
}

// Runs work(t, d) on kThreads threads let go at once, thread t taking dictionary d = 0 and 1,
// each thread beginning with the other in turn.
template <typename Work>
void OnEveryThreadBothDictionaries(Work work) {
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int k = 0; k < 2; ++k) work(t, (t + k) % 2);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

// An English list in memory and a French one from a file: the two kinds of dictionary.
class ThreadedSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (english_.words.empty() || french_.words.empty()) {
      GTEST_SKIP() << "wamerican and wfrench must be installed";
    }
    frenchPath_ = dir_.Write("french.bin", test::ImageBytes(french_.image)).string();
  }

  // Fresh dictionaries of both lists: their labels are still to be found.
  std::vector<Dictionary> OpenBoth() const {
    std::vector<Dictionary> both;
    both.push_back(test::AttachImage(english_.image));
    both.push_back(test::OpenFile(frenchPath_));
    return both;
  }

  const test::CompiledWordList& english_ = test::CompiledSystemWordList("american-english");
  const test::CompiledWordList& french_ = test::CompiledSystemWordList("french");
  const test::TempDir dir_;
  std::string frenchPath_;
};

TEST_F(ThreadedSearchTest, TwoDictionariesFromManyThreadsAnswerAsOneAtATime) {
  const Queries queries[2] = {QueriesFor(english_.words, 1), QueriesFor(french_.words, 2)};
  std::vector<Answers> alone;
  {
    const std::vector<Dictionary> both = OpenBoth();
    for (int d = 0; d < 2; ++d) alone.push_back(Ask(both[d], queries[d], 0));
  }
  ASSERT_NE(alone[0], alone[1]);

  const std::vector<Dictionary> both = OpenBoth();
  // Each thread asks both dictionaries.
  std::vector<Answers> together(2 * kThreads);
  OnEveryThreadBothDictionaries([&](int t, int d) {
    together[2 * t + d] = Ask(both[d], queries[d], static_cast<std::size_t>(t));
  });
  for (int t = 0; t < kThreads; ++t) {
    for (int d = 0; d < 2; ++d) {
      EXPECT_TRUE(together[2 * t + d] == alone[d]) << "thread " << t << ", dictionary " << d;
    }
  }
}

TEST_F(ThreadedSearchTest, LabelsAreFoundOnceUnderConcurrentFirstUse) {
  const std::vector<Dictionary> both = OpenBoth();
  std::vector<const DictionaryLabels*> found(2 * kThreads);
  OnEveryThreadBothDictionaries([&](int t, int d) { found[2 * t + d] = &LabelsOf(both[d]); });
  for (int d = 0; d < 2; ++d) {
    const DictionaryLabels expected = FindLabels(both[d]);
    const DictionaryLabels& labels = *found[d];
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(found[2 * t + d], &labels) << t;
    EXPECT_EQ(labels.present, expected.present);
    EXPECT_EQ(std::vector<unsigned char>(labels.bytes, labels.bytes + labels.count),
              std::vector<unsigned char>(expected.bytes, expected.bytes + expected.count));
    EXPECT_EQ(labels.links, expected.links);
  }
  EXPECT_NE(found[0], found[1]);  // each dictionary has its own
}

}  // namespace
}  // namespace velk
