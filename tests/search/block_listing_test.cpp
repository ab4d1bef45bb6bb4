// Listings a block at a time: the same words in the same order as one at a time, whatever the
// size of the sink's buffer; each block whole words; a sink that says to end, and a stop from
// another thread, end the listing with no block after.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

// Keeps every word of every block, and checks the blocks' shape as they come.
class KeepingBlockSink : public BlockSink {
 public:
  explicit KeepingBlockSink(std::size_t bytes) : buffer_(bytes) {}
  std::span<char> Buffer() override { return buffer_; }
  bool TakeBlock(std::string_view words) override {
    ++blocks;
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(words.data(), buffer_.data());
    EXPECT_LE(words.size(), buffer_.size());
    EXPECT_EQ(words.back(), '\0') << "a block ends with a whole word";
    for (std::size_t start = 0; start < words.size();) {
      const std::size_t end = words.find('\0', start);
      got.emplace_back(words.substr(start, end - start));
      start = end + 1;
    }
    return keepGoing(got.size());
  }

  std::vector<std::string> got;
  int blocks = 0;
  std::function<bool(std::size_t)> keepGoing = [](std::size_t) { return true; };

 private:
  std::vector<char> buffer_;
};

std::vector<std::string> OneAtATime(const std::function<void(ResultSink&)>& list) {
  std::vector<std::string> words;
  CallbackSink sink([&](std::string_view word, int) {
    words.emplace_back(word);
    return true;
  });
  list(sink);
  return words;
}

TEST(BlockListing, GivesTheWordsOfOneAtATimeInTheirOrder) {
  const test::CompiledWordList& english = test::CompiledSystemWordList("american-english");
  if (english.words.empty()) GTEST_SKIP() << "wamerican is not installed";
  const Dictionary dictionary = test::AttachImage(english.image);
  // The smallest buffer holds one word of 255 bytes; the others a few words, and many.
  const std::size_t sizes[] = {kMinBlockBytes, 300, 4096, 64 * 1024};
  const std::vector<std::string> every =
      OneAtATime([&](ResultSink& sink) { ForEachWord(dictionary, sink); });
  ASSERT_EQ(every.size(), english.words.size());
  for (const std::size_t size : sizes) {
    KeepingBlockSink blocks(size);
    ForEachWordInBlocks(dictionary, blocks);
    EXPECT_EQ(blocks.got, every) << "buffer of " << size;
  }
  for (const char* pattern : {"*", "*ing", "b?t", "a+b*", "*a*e*i*", "Z*", "qqq*"}) {
    for (const CaseMode mode : test::kBothCaseModes) {
      const std::vector<std::string> matches =
          OneAtATime([&](ResultSink& sink) { MatchPattern(dictionary, pattern, mode, sink); });
      for (const std::size_t size : sizes) {
        KeepingBlockSink blocks(size);
        MatchPatternInBlocks(dictionary, pattern, mode, blocks);
        EXPECT_EQ(blocks.got, matches) << pattern << ", buffer of " << size;
        EXPECT_EQ(blocks.blocks == 0, matches.empty()) << pattern << ": no empty block";
      }
    }
  }
}

// Words of 255 bytes, the longest a block must take, and bytes of every value but NUL.
TEST(BlockListing, TakesTheLongestWordsAndEveryByte) {
  std::vector<std::string> words;
  for (int b = 1; b < 256; ++b) words.emplace_back(255, static_cast<char>(b));
  for (int b = 1; b < 256; ++b) words.emplace_back(1, static_cast<char>(b));
  std::sort(words.begin(), words.end());
  const auto image = test::ImageOfWords(words);
  const Dictionary dictionary = test::AttachImage(image);
  KeepingBlockSink blocks(kMinBlockBytes);
  ForEachWordInBlocks(dictionary, blocks);
  EXPECT_EQ(blocks.got, words);
}

TEST(BlockListing, ASinkThatSaysToEndGetsNoBlockAfter) {
  const auto image = test::EndlessImage(1, 255);  // every path a word: a listing without end
  const Dictionary dictionary = test::AttachImage(image);
  for (const bool pattern : {false, true}) {
    KeepingBlockSink blocks(4096);
    blocks.keepGoing = [&](std::size_t) { return blocks.blocks < 3; };
    if (pattern) {
      MatchPatternInBlocks(dictionary, "*", CaseMode::kEitherCase, blocks);
    } else {
      ForEachWordInBlocks(dictionary, blocks);
    }
    EXPECT_EQ(blocks.blocks, 3);
  }
}

// A stop from another thread: the blocks come before request_stop() returns, none after, and
// they hold the listing's first words in order.
TEST(BlockListing, AStopEndsTheBlocksBeforeItReturns) {
  const auto image = test::EndlessImage(1, 255);
  const Dictionary dictionary = test::AttachImage(image);
  const std::vector<std::string> start = [&] {
    std::vector<std::string> words;
    CallbackSink sink([&](std::string_view word, int) {
      words.emplace_back(word);
      return words.size() < 20000;
    });
    ForEachWord(dictionary, sink);
    return words;
  }();
  std::stop_source stop;
  std::atomic<int> blocksAtStop{-1};
  std::atomic<int> blocksSeen{0};
  KeepingBlockSink blocks(4096);
  blocks.keepGoing = [&](std::size_t) {
    ++blocksSeen;
    return true;
  };
  std::thread stopper([&] {
    // Waits (at most 60 s) for the listing to have handed over a few blocks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (blocksSeen < 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    stop.request_stop();
    blocksAtStop = blocksSeen.load();
  });
  ForEachWordInBlocks(dictionary, blocks, stop.get_token());
  stopper.join();
  EXPECT_GE(blocksSeen.load(), 5);
  EXPECT_EQ(blocksSeen.load(), blocksAtStop.load()) << "a block came after request_stop()";
  const std::size_t compared = std::min(blocks.got.size(), start.size());
  EXPECT_TRUE(
      std::equal(start.begin(), start.begin() + static_cast<long>(compared), blocks.got.begin()));
}

TEST(BlockListing, AStopBeforeTheStartGivesNoBlock) {
  const auto image = test::EndlessImage(1, 255);
  const Dictionary dictionary = test::AttachImage(image);
  std::stop_source stop;
  stop.request_stop();
  KeepingBlockSink blocks(4096);
  ForEachWordInBlocks(dictionary, blocks, stop.get_token());
  MatchPatternInBlocks(dictionary, "*", CaseMode::kEitherCase, blocks, stop.get_token());
  EXPECT_EQ(blocks.blocks, 0);
}

}  // namespace
}  // namespace velk
