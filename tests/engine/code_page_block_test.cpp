// The code-page block after the cells: what the compiler writes, what opening a file makes of
// it, and the blocks it refuses.
#include "engine/code_page_block.h"

#include <gtest/gtest.h>

#include <cstring>

#include "builder/dictionary_builder.h"
#include "builder/image_checksum.h"
#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {
namespace {

const CodePage& Windows1250() { return *CodePage::Named("WINDOWS-1250"); }

std::vector<std::uint32_t> Image(const std::vector<std::string>& words, const CodePage& page) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  EXPECT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page)) << error.message;
  return image;
}

std::string Bytes(const std::vector<std::uint32_t>& image) {
  return std::string(reinterpret_cast<const char*>(image.data()), image.size() * 4);
}

std::uint32_t Word(std::string_view bytes, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + offset, 4);
  return word;
}

void SetWord(std::string& bytes, std::size_t offset, std::uint32_t word) {
  std::memcpy(bytes.data() + offset, &word, 4);
}

// Attaches bytes (copied to aligned memory that outlives the dictionary).
std::optional<Dictionary> AttachBytes(const std::string& bytes, std::vector<std::uint32_t>* storage,
                                      Error* reason) {
  storage->assign(bytes.size() / 4 + 1, 0);
  std::memcpy(storage->data(), bytes.data(), bytes.size());
  return Dictionary::Attach(storage->data(), bytes.size(), reason);
}

TEST(CodePageBlock, WindowsOneTwoFiveTwoFilesCarryNoBlock) {
  const auto image = Image({"caf\xE9", "table"}, CodePage::Windows1252());
  ASSERT_GE(image.size(), 3u);
  EXPECT_EQ(image.size(), 3 + image[1]);  // header and cells, nothing after
  Error reason;
  const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &reason);
  ASSERT_TRUE(dictionary) << reason.message;
  EXPECT_EQ(&dictionary->codePage(), &CodePage::Windows1252());
  EXPECT_FALSE(dictionary->recordedChecksum());
}

TEST(CodePageBlock, OtherCodePagesAreNamedAfterTheCells) {
  for (const CodePage& page : CodePage::Supported()) {
    if (&page == &CodePage::Windows1252()) continue;
    SCOPED_TRACE(page.name());
    const std::string word = page.FromUtf8("abc");
    const auto image = Image({word, "\xC0\xE0"}, page);
    const std::uint32_t cells = image[1];
    ASSERT_GT(image.size(), 3 + cells);
    EXPECT_EQ(image[3 + cells], kCodePageBlockTag);
    EXPECT_EQ(image[3 + cells + 1], 1u);  // version
    EXPECT_EQ(image[3 + cells + 2], (image.size() - 3 - cells) * 4);
    Error reason;
    const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &reason);
    ASSERT_TRUE(dictionary) << reason.message;
    EXPECT_EQ(&dictionary->codePage(), &page);
    ASSERT_TRUE(dictionary->recordedChecksum());
    EXPECT_EQ(*dictionary->recordedChecksum(), HeaderAndCellsChecksum(*dictionary));
    EXPECT_EQ(*dictionary->recordedChecksum(),
              HeaderAndCellsChecksum(std::span(image).first(3 + cells)));
    EXPECT_TRUE(WordExists(*dictionary, word, CaseMode::kExactCase));
  }
}

// The folding of either-case mode is the dictionary's own: Ł and ł are two cases in
// Windows-1250 (0xA3, 0xB3), where Windows-1252 holds £ and ³.
TEST(CodePageBlock, SearchesFoldWithTheDictionarysCodePage) {
  const std::string word = Windows1250().FromUtf8(
      "\xC5\x82\xC3\xB3"
      "d\xC5\xBA");  // łódź
  const std::string upper = Windows1250().FromUtf8(
      "\xC5\x81\xC3\x93"
      "D\xC5\xB9");  // ŁÓDŹ
  for (const CodePage* page : {&Windows1250(), &CodePage::Windows1252()}) {
    SCOPED_TRACE(page->name());
    const auto image = Image({word}, *page);
    Error reason;
    const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &reason);
    ASSERT_TRUE(dictionary) << reason.message;
    const bool pairs = page == &Windows1250();
    EXPECT_EQ(WordExists(*dictionary, upper, CaseMode::kEitherCase), pairs);
    EXPECT_FALSE(WordExists(*dictionary, upper, CaseMode::kExactCase));
    std::vector<std::string> close, matched;
    CallbackSink closeSink([&](std::string_view w, int) { return close.emplace_back(w), true; });
    FindCloseSpellings(*dictionary, upper, CaseMode::kEitherCase, closeSink);
    CallbackSink matchSink([&](std::string_view w, int) { return matched.emplace_back(w), true; });
    MatchPattern(*dictionary, upper.substr(0, 2) + "*", CaseMode::kEitherCase, matchSink);
    EXPECT_EQ(close, pairs ? std::vector<std::string>{word} : std::vector<std::string>{});
    EXPECT_EQ(matched, pairs ? std::vector<std::string>{word} : std::vector<std::string>{});
  }
}

TEST(CodePageBlock, RefusesBlocksCutShortGarbledOrUnknown) {
  const std::string good = Bytes(Image({"ab"}, Windows1250()));
  const std::size_t block = 12 + 4 * std::size_t{Word(good, 4)};
  const std::string cells = good.substr(0, block);
  auto with = [&](std::size_t offset, std::uint32_t word) {
    std::string bytes = good;
    SetWord(bytes, block + offset, word);
    return bytes;
  };
  auto named = [&](std::string name) {
    std::string bytes = good;
    name.resize(bytes.size() - block - 16, '\0');
    bytes.replace(block + 16, name.size(), name);
    return bytes;
  };
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"one byte of the tag", cells + "W",
       "bad code-page block: cut short: 1 of its first 16 bytes"},
      {"the tag alone", cells + "WQCP", "bad code-page block: cut short: 4 of its first 16 bytes"},
      {"no name", good.substr(0, block + 16), "bad code-page block: cut short: 16 of its 32 bytes"},
      {"half the name", good.substr(0, block + 20),
       "bad code-page block: cut short: 20 of its 32 bytes"},
      {"one byte short", good.substr(0, good.size() - 1),
       "bad code-page block: cut short: 31 of its 32 bytes"},
      {"version 2", with(4, 2),
       "code-page block of version 2, which this program does not know (it reads version 1)"},
      {"version 0", with(4, 0),
       "code-page block of version 0, which this program does not know (it reads version 1)"},
      {"size not a multiple of 4", with(8, 30), "bad code-page block: size of 30 bytes"},
      {"size of the fixed fields only", with(8, 16), "bad code-page block: size of 16 bytes"},
      {"size past the file", with(8, 0xFFFFFFF0),
       "bad code-page block: cut short: 32 of its 4294967280 bytes"},
      {"name without its end", named(std::string(16, 'A')),
       "bad code-page block: the code page's name does not end"},
      {"empty name", named(""), "bad code-page block: no code page name"},
      {"name with a blank", named("WINDOWS 1250"),
       "bad code-page block: the code page's name is not ASCII text"},
      {"name beyond ASCII", named("WINDOWS-125\xB0"),
       "bad code-page block: the code page's name is not ASCII text"},
      {"unknown code page", named("KOI8-R"),
       "the code-page block names KOI8-R, a code page this program does not hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> storage;
    Error reason;
    EXPECT_FALSE(AttachBytes(c.bytes, &storage, &reason));
    EXPECT_EQ(reason.message, c.reason);
    // The code names the kind of fault the message describes.
    const std::string_view message = c.reason;
    EXPECT_EQ(reason.code,
              message.starts_with("bad code-page block: ")        ? ErrorCode::kBadCodePageBlock
              : message.starts_with("code-page block of version") ? ErrorCode::kUnknownBlockVersion
                                                                  : ErrorCode::kUnknownCodePage);
  }
  // Opening a file says the same.
  test::TempDir dir;
  const std::string path = dir.Write("bad.bin", with(4, 2)).string();
  Error reason;
  EXPECT_FALSE(Dictionary::Open(path, &reason));
  EXPECT_EQ(reason.code, ErrorCode::kUnknownBlockVersion);
  EXPECT_EQ(reason.message,
            "code-page block of version 2, which this program does not know (it reads version 1)");
}

TEST(CodePageBlock, BytesThatAreNoBlockAndBytesAfterTheBlockAreNotRead) {
  const std::string legacy = Bytes(Image({"ab"}, CodePage::Windows1252()));
  const std::string good = Bytes(Image({"ab"}, Windows1250()));
  const struct {
    const char* what;
    std::string bytes;
    const CodePage* page;
  } cases[] = {
      {"trailing text", legacy + "trailing", &CodePage::Windows1252()},
      {"a tag of another case", legacy + "wqcp" + std::string(28, '\0'), &CodePage::Windows1252()},
      {"three bytes that are no tag", legacy + "WQX", &CodePage::Windows1252()},
      {"bytes after the block", good + "more to come", &Windows1250()},
      {"a name written as an alias",
       [&] {
         std::string bytes = good;
         const std::size_t name = 12 + 4 * std::size_t{Word(good, 4)} + 16;
         bytes.replace(name, 8, std::string("cp1250\0\0", 8));
         return bytes;
       }(),
       &Windows1250()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> storage;
    Error reason;
    const auto dictionary = AttachBytes(c.bytes, &storage, &reason);
    ASSERT_TRUE(dictionary) << reason.message;
    EXPECT_EQ(&dictionary->codePage(), c.page);
    EXPECT_TRUE(WordExists(*dictionary, "ab", CaseMode::kExactCase));
  }
}

}  // namespace
}  // namespace velk
