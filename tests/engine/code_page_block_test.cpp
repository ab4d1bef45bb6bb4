// The code-page block after the cells: what the compiler writes, what opening a file makes of
// it, and the blocks it refuses.
#include "engine/code_page_block.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>

#include "builder/dictionary_builder.h"
#include "builder/image_checksum.h"
#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {
namespace {

// Builds small dictionaries in memory, cuts or rewrites the block after their cells, and checks
// what attaching the result gives: the code page and language read, or the exact error code and
// message. Images are 32-bit words; helpers turn them into byte strings that can be patched at
// byte offsets, then copy those back to aligned storage to attach. Once a block carries a check of
// its own bytes, a change to it is refused, so tests aimed at another fault strip the fields first
// or make the check anew.
const CodePage& Windows1250() { return *CodePage::Named("WINDOWS-1250"); }

// Gives three words of header, the second being the number of cells, then the cells, then the
// block if there is one. The words passed in are bytes of page already, not UTF-8. A failed build
// is recorded but does not stop the test.
std::vector<std::uint32_t> Image(const std::vector<std::string>& words, const CodePage& page,
                                 const DictionaryLanguage& language = {}) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  EXPECT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page, language)) << error.message;
  return image;
}

std::string Bytes(const std::vector<std::uint32_t>& image) {
  return std::string(reinterpret_cast<const char*>(image.data()), image.size() * 4);
}

// Copies the four bytes because a string's data at an offset need not be aligned for a 32-bit
// read. offset + 4 must not pass the end.
std::uint32_t Word(std::string_view bytes, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + offset, 4);
  return word;
}

void SetWord(std::string& bytes, std::size_t offset, std::uint32_t word) {
  std::memcpy(bytes.data() + offset, &word, 4);
}

// Used to spell out fields: {tag, 8} is a field with no contents, since a field's size counts its
// own tag and size.
std::string WordBytes(std::initializer_list<std::uint32_t> words) {
  return Bytes(std::vector<std::uint32_t>(words));
}

// Where the block of a file's bytes begins: after the header and the cells it announces.
std::size_t BlockStart(std::string_view bytes) { return 12 + 4 * std::size_t{Word(bytes, 4)}; }

// The file of bytes as files were written before the block had fields: the block ends with
// the code page's name, and has no check of its own.
std::string WithoutFields(std::string bytes) {
  const std::size_t block = BlockStart(bytes);
  const std::size_t name = bytes.find('\0', block + 16) - block;
  // name is the offset of the ending NUL from the block's start, after 16 bytes of fixed words.
  // Rounding up keeps the NUL: WINDOWS-1250 ends at 16 + 12 = 28, which gives 32 bytes, and
  // ISO-8859-3 at 26, which gives 28.
  const auto size = static_cast<std::uint32_t>((name / 4 + 1) * 4);
  bytes.resize(block + size);
  SetWord(bytes, block + 8, size);
  return bytes;
}

// The file of bytes with field (its tag, size and contents) put before the block's own check,
// and that check made anew, as a writer that knows the field would write it.
std::string WithField(std::string bytes, const std::string& field) {
  const std::size_t block = BlockStart(bytes);
  // The last 12 bytes are the check field's tag, size and CRC, so bytes must already end with one.
  // The new field goes before it, and the check stays last.
  bytes.insert(bytes.size() - 12, field);
  // The CRC covers the size word, so the size has to be right before the CRC is taken.
  SetWord(bytes, block + 8, static_cast<std::uint32_t>(bytes.size() - block));
  const std::size_t check = bytes.size() - 4;
  // The CRC runs from the block's tag up to the check field, whose own tag and size are the 8
  // bytes before the CRC word.
  SetWord(bytes, check,
          static_cast<std::uint32_t>(
              crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[block]), check - 8 - block)));
  return bytes;
}

// The file of bytes as written before files marked their block and copied their header into
// it: cell 0 free, no "HEAD" field, the checksums made anew.
std::string WithoutTheMarker(std::string bytes) {
  const std::size_t block = BlockStart(bytes);
  SetWord(bytes, 12, 0);
  const std::size_t head = bytes.size() - 12 - 16;
  EXPECT_EQ(Word(bytes, head), kHeaderFieldTag);
  bytes.erase(head, 16);
  SetWord(bytes, block + 8, static_cast<std::uint32_t>(bytes.size() - block));
  SetWord(
      bytes, block + 12,
      static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), block)));
  const std::size_t check = bytes.size() - 4;
  SetWord(bytes, check,
          static_cast<std::uint32_t>(
              crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[block]), check - 8 - block)));
  return bytes;
}

// Attaches bytes (copied to aligned memory that outlives the dictionary).
std::optional<Dictionary> AttachBytes(const std::string& bytes, std::vector<std::uint32_t>* storage,
                                      Error* reason) {
  // The extra word makes room for a file cut at 1 to 3 odd bytes: 31 bytes would get 8 words.
  // Attach is told the true length, not the rounded one. Each call overwrites storage, so a
  // dictionary attached to it earlier must not be used afterwards.
  storage->assign(bytes.size() / 4 + 1, 0);
  std::memcpy(storage->data(), bytes.data(), bytes.size());
  return Dictionary::Attach(storage->data(), bytes.size(), reason);
}

// A file that opening must refuse, and the reason it gives.
struct RefusedBytes {
  const char* what;
  std::string bytes;
  std::string reason;
};

// Each file is refused with its reason, and with the code of the kind of fault the reason
// describes.
void ExpectRefused(const std::vector<RefusedBytes>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> storage;
    Error reason;
    EXPECT_FALSE(AttachBytes(c.bytes, &storage, &reason));
    EXPECT_EQ(reason.message, c.reason);
    EXPECT_EQ(reason.code,
              c.reason.starts_with("bad code-page block: ")        ? ErrorCode::kBadCodePageBlock
              : c.reason.starts_with("code-page block of version") ? ErrorCode::kUnknownBlockVersion
              : c.reason.starts_with("damaged header: ")           ? ErrorCode::kDamagedHeader
                                                                   : ErrorCode::kUnknownCodePage);
  }
}

// With Windows-1252 and no language there is nothing to record, so the reader falls back on that
// page and reports no checksum. Pages are compared by address: the reader must hand out the shared
// object.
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
    // Without a language this page gets no block, as the test above checks.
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
    // The recorded sum is compared with one taken through the attached dictionary and with one
    // over the image's first 3 + cells words. The second shows that the block is not part of it.
    EXPECT_EQ(*dictionary->recordedChecksum(), HeaderAndCellsChecksum(*dictionary));
    EXPECT_EQ(*dictionary->recordedChecksum(),
              HeaderAndCellsChecksum(std::span(image).first(3 + cells)));
    EXPECT_TRUE(WordExists(*dictionary, word, CaseMode::kExactCase));
  }
}

// A UTF-8 dictionary says so in the name of its block, where a reader that holds no such code
// page finds a name it does not know, and refuses the file.
TEST(CodePageBlock, Utf8IsNamedAfterTheCells) {
  const auto image = Image({"사랑", "abc"}, CodePage::Utf8());
  const std::string bytes = Bytes(image);
  const std::size_t block = 12 + 4 * std::size_t{image[1]};
  EXPECT_EQ(image[block / 4], kCodePageBlockTag);
  EXPECT_EQ(bytes.substr(block + 16, 6), std::string("UTF-8\0", 6));
  Error reason;
  const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &reason);
  ASSERT_TRUE(dictionary) << reason.message;
  EXPECT_TRUE(dictionary->codePage().isUtf8());
  EXPECT_TRUE(WordExists(*dictionary, "사랑", CaseMode::kExactCase));
  // Words that are no UTF-8 are refused.
  std::vector<std::uint32_t> refused;
  BuildStats stats;
  Error error;
  EXPECT_FALSE(BuildDictionaryImage({"ab\xFF"}, &refused, &stats, &error, CodePage::Utf8()));
  EXPECT_EQ(error.code, ErrorCode::kInvalidWord);
}

// The folding of either-case mode is the dictionary's own: Ł and ł are two cases in
// Windows-1250 (0xA3, 0xB3), where Windows-1252 holds £ and ³.
TEST(CodePageBlock, SearchesFoldWithTheDictionarysCodePage) {
  // The literal is broken before the d because a hex escape takes in every hex digit that follows
  // it, so \xB3d would be a single escape. The D of the capitals needs the same.
  const std::string word = Windows1250().FromUtf8(
      "\xC5\x82\xC3\xB3"
      "d\xC5\xBA");  // łódź
  const std::string upper = Windows1250().FromUtf8(
      "\xC5\x81\xC3\x93"
      "D\xC5\xB9");  // ŁÓDŹ
  // Both rounds store the bytes B3 F3 64 9F and search for A3 D3 44 8F; only the page named in the
  // image differs. Windows-1252 still folds D3 with F3 and D with d, but neither A3 with B3 nor 8F
  // with 9F, so the word stays two letters away.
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

// Blocks as files held them before there were fields, which have no check of their own: the
// reader's checks of their shape are all there is.
TEST(CodePageBlock, RefusesBlocksCutShortGarbledOrUnknown) {
  const std::string good = WithoutFields(Bytes(Image({"ab"}, Windows1250())));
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
  ExpectRefused({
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
      {"a field without the block's check", with(8, 40) + WordBytes({kLanguageFieldTag, 8}),
       "bad code-page block: it holds fields but no check of its own bytes"},
  });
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
      {"bytes after a block from before the marker",
       WithoutFields(WithoutTheMarker(good)) + "more to come", &Windows1250()},
      {"a block from before the marker", WithoutTheMarker(good), &Windows1250()},
      {"a name written as an alias",
       [&] {
         std::string bytes = WithoutFields(good);
         bytes.replace(BlockStart(bytes) + 16, 16, std::string("cp1250").append(10, '\0'));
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

TEST(CodePageBlock, CarriesTheLanguageAndChecksItself) {
  const DictionaryLanguage russian{"ru", "Russian"};
  const DictionaryLanguage bokmal{"nb", "Norwegian Bokm\xC3\xA5l"};
  // A block is needed for a page other than Windows-1252 or for a language; the cases have both
  // reasons together and each of them alone.
  const struct {
    const CodePage* page;
    DictionaryLanguage language;
  } cases[] = {
      {CodePage::Named("WINDOWS-1251"), russian},
      {&Windows1250(), {}},
      {&CodePage::Windows1252(), bokmal},
      {&CodePage::Windows1252(), {"pt-BR", "Portuguese (Brazil)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page->name()) + " " + c.language.tag);
    const std::string bytes = Bytes(Image({"ab", "abc"}, *c.page, c.language));
    const std::size_t block = BlockStart(bytes);
    ASSERT_GT(bytes.size(), block);
    EXPECT_EQ(Word(bytes, bytes.size() - 12), kBlockCheckFieldTag);
    std::vector<std::uint32_t> storage;
    Error reason;
    const auto dictionary = AttachBytes(bytes, &storage, &reason);
    ASSERT_TRUE(dictionary) << reason.message;
    EXPECT_EQ(&dictionary->codePage(), c.page);
    EXPECT_EQ(dictionary->languageTag(), c.language.tag);
    EXPECT_EQ(dictionary->languageName(), c.language.name);
    EXPECT_TRUE(WordExists(*dictionary, "abc", CaseMode::kExactCase));

    // A reader of blocks from before there were fields reads the same code page, since the
    // name comes first; such a block, as old files hold it, says no language.
    const auto old = AttachBytes(WithoutFields(bytes), &storage, &reason);
    ASSERT_TRUE(old) << reason.message;
    EXPECT_EQ(&old->codePage(), c.page);
    EXPECT_TRUE(old->languageTag().empty());
    EXPECT_TRUE(WordExists(*old, "abc", CaseMode::kExactCase));

    // Every bit of the block matters: one flipped anywhere is refused at open, never read as
    // another code page or as no block at all.
    for (std::size_t at = block; at < bytes.size(); ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string damaged = bytes;
        // A flipped bit in the tag must be noticed too, although the rest of the block is whole;
        // the stray wqcp followed by NULs in the test above is let pass.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        Error why;
        EXPECT_FALSE(AttachBytes(damaged, &storage, &why))
            << "byte " << at - block << " bit " << bit;
        // kUnknownCodePage is not accepted here: a name damaged by one bit has to fail the block's
        // check before it is looked up, or the user would be told of a code page the file never
        // named.
        EXPECT_TRUE(why.code == ErrorCode::kBadCodePageBlock ||
                    why.code == ErrorCode::kUnknownBlockVersion)
            << why.message;
        EXPECT_TRUE(why.message.starts_with("bad code-page block: ") ||
                    why.message.starts_with("code-page block of version "))
            << why.message;
      }
    }
  }
}

// What a file answers: its code page, its language and every word it holds.
std::string Answers(const Dictionary& dictionary) {
  std::string answers =
      std::string(dictionary.codePage().name()) + " " + std::string(dictionary.languageTag()) + ":";
  CallbackSink sink([&](std::string_view word, int) { return answers.append(word) += ' ', true; });
  ForEachWord(dictionary, sink);
  return answers;
}

// A file with a block is never taken for one without: a header that counts other cells or
// names another root, a file cut after its cells, stray bytes after its block.
TEST(CodePageBlock, AFileWithABlockNeverReadsAsOneWithout) {
  const std::string good = Bytes(Image({"ab", "abc"}, Windows1250(), {"pl", "Polish"}));
  const std::string older = WithoutTheMarker(good);
  const std::uint32_t cells = Word(good, 4);
  const std::uint32_t root = Word(good, 8);
  auto with = [](std::string bytes, std::size_t offset, std::uint32_t word) {
    SetWord(bytes, offset, word);
    return bytes;
  };
  const std::string n = std::to_string(cells);
  ExpectRefused({
      {"cut after its cells", good.substr(0, BlockStart(good)),
       "bad code-page block: missing: cell 0 marks a file with a block, and the 0 bytes after the "
       "cells hold none"},
      {"cut one field short", good.substr(0, good.size() - 12),
       "bad code-page block: cut short: " + std::to_string(good.size() - 12 - BlockStart(good)) +
           " of its " + std::to_string(good.size() - BlockStart(good)) + " bytes"},
      {"stray bytes after the block", good + "more", "bad code-page block: 4 stray bytes after it"},
      {"one cell fewer", with(good, 4, cells - 1),
       "damaged header: it says " + std::to_string(cells - 1) +
           " cells, but the code-page block follows " + n},
      {"one cell more", with(good, 4, cells + 1),
       "damaged header: it says " + std::to_string(cells + 1) +
           " cells, but the code-page block follows " + n},
      {"another root", with(good, 8, root ^ 1),
       "damaged header: it says root base " + std::to_string(root ^ 1) +
           ", but the code-page block records " + std::to_string(root)},
      {"an older file with one cell fewer", with(older, 4, cells - 1),
       "damaged header: it says " + std::to_string(cells - 1) +
           " cells, but the code-page block follows " + n},
  });
}

// Every damage to the first 16 bytes (header and cell 0) of a file with a block is refused, or
// leaves its answers exactly as they were: one bit at a time, and many bytes at once.
TEST(CodePageBlock, DamageToTheHeaderIsRefusedOrHarmless) {
  std::vector<std::string> words = {
      "\xB3\xF3"
      "d\x9F",
      "\x9F"
      "d\x9F"
      "b\xB3o",
      "zupa", "ab", "abc"};
  for (int i = 0; i < 200; ++i) words.push_back(std::to_string(i * 7919) + "w");
  const std::string good = Bytes(Image(words, Windows1250(), {"pl", "Polish"}));
  std::vector<std::uint32_t> storage;
  Error reason;
  const auto undamaged = AttachBytes(good, &storage, &reason);
  ASSERT_TRUE(undamaged) << reason.message;
  const std::string expected = Answers(*undamaged);
  // Files written before the header's copy: their count is checked, their root base cannot be.
  const std::string older = WithoutTheMarker(good);
  int refused = 0;
  auto check = [&](const std::string& bytes, const std::string& what) {
    Error why;
    const auto dictionary = AttachBytes(bytes, &storage, &why);
    if (!dictionary) {
      EXPECT_NE(why.message, "") << what;
      ++refused;
    } else {
      EXPECT_EQ(Answers(*dictionary), expected) << what;
    }
  };
  for (std::size_t at = 0; at < 16; ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      const std::string what = "byte " + std::to_string(at) + " bit " + std::to_string(bit);
      std::string damaged = good;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      check(damaged, what);
      if (at >= 8 && at < 12) continue;
      damaged = older;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      check(damaged, "older file, " + what);
    }
  }
  EXPECT_GE(refused, 4 * 8 + 2 * 3 * 8);  // the magic, the count's low three bytes, the root
  std::mt19937 random(32);
  for (int round = 0; round < 600; ++round) {
    std::string damaged = good;
    const int bytes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < bytes; ++i) damaged[random() % 16] = static_cast<char>(random());
    check(damaged, "mutation " + std::to_string(round));
  }
}

// A field the reader does not know is skipped, once the block's check vouches for it; a field
// it knows must hold what it should, and fields must fit the block.
TEST(CodePageBlock, SkipsUnknownFieldsAndRefusesGarbledOnes) {
  const std::string good = Bytes(Image({"ab"}, Windows1250(), {"pl", "Polish"}));
  // The payload is the language tag and the name, each ended by a NUL, padded to whole words. cs
  // and Czech take 9 bytes, padded to 12, and the field's size is 8 + 12 = 20.
  auto language = [](std::string payload) {
    payload.resize((payload.size() + 3) / 4 * 4, '\0');
    return WordBytes({kLanguageFieldTag, static_cast<std::uint32_t>(8 + payload.size())}) + payload;
  };
  // WithField renews the check in each case, so the reader gets as far as the fields. The last
  // three strip the Polish field, or two languages would be the fault found, and append a check
  // field for WithField to fill in; its 0 is overwritten. Strings come with a length because they
  // hold NULs. With its tag, Russian!! fills exactly 12 bytes, so padding adds no NUL to end the
  // name.
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;  // nullptr: read, as Polish
  } cases[] = {
      {"an unknown field", WithField(good, WordBytes({0x4F464E49, 12, 7})), nullptr},
      {"an empty unknown field", WithField(good, WordBytes({0x4F464E49, 8})), nullptr},
      {"a field longer than the block", WithField(good, WordBytes({0x4F464E49, 400})),
       "bad code-page block: a field of 400 bytes"},
      {"a field of no size", WithField(good, WordBytes({0x4F464E49, 0})),
       "bad code-page block: a field of 0 bytes"},
      {"a field cut short", WithField(good, WordBytes({0x4F464E49})),
       "bad code-page block: a field cut short"},
      {"two languages", WithField(good, language(std::string("cs\0Czech\0", 9))),
       "bad code-page block: two language fields"},
      {"a tag that is no BCP 47 tag",
       WithField(WithoutFields(good) + WordBytes({kBlockCheckFieldTag, 12, 0}),
                 language(std::string("r u\0Russian\0", 12))),
       "bad code-page block: the language field holds no BCP 47 tag"},
      {"a name that does not end",
       WithField(WithoutFields(good) + WordBytes({kBlockCheckFieldTag, 12, 0}),
                 language(std::string("ru\0Russian!!", 12))),
       "bad code-page block: the language field holds no name of the language"},
      {"a name with a control character",
       WithField(WithoutFields(good) + WordBytes({kBlockCheckFieldTag, 12, 0}),
                 language(std::string("ru\0Rus\x1Bsian\0", 12))),
       "bad code-page block: the language field holds no name of the language"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> storage;
    Error reason;
    const auto dictionary = AttachBytes(c.bytes, &storage, &reason);
    if (c.reason == nullptr) {
      ASSERT_TRUE(dictionary) << reason.message;
      EXPECT_EQ(dictionary->languageName(), "Polish");
      EXPECT_TRUE(WordExists(*dictionary, "ab", CaseMode::kExactCase));
    } else {
      EXPECT_FALSE(dictionary);
      EXPECT_EQ(reason.code, ErrorCode::kBadCodePageBlock);
      EXPECT_EQ(reason.message, c.reason);
    }
  }
}

TEST(CodePageBlock, TheCompilerRefusesALanguageTheBlockCannotHold) {
  // The word and the page are good, so the language alone can fail the build. Tags fail on a
  // blank, a single letter, an empty part after the hyphen, a leading digit, and a part of nine
  // letters where eight is the most. Names fail when empty, on a newline, on a lone E9, which
  // starts a UTF-8 sequence and does not finish it, and at 128 bytes, one over the limit.
  const struct {
    DictionaryLanguage language;
    const char* error;
  } cases[] = {
      {{"r u", "Russian"}, "'r u' is not a BCP 47 language tag"},
      {{"r", "Russian"}, "'r' is not a BCP 47 language tag"},
      {{"ru-", "Russian"}, "'ru-' is not a BCP 47 language tag"},
      {{"1ru", "Russian"}, "'1ru' is not a BCP 47 language tag"},
      {{"ru-abcdefghi", "Russian"}, "'ru-abcdefghi' is not a BCP 47 language tag"},
      {{"ru", ""}, "the language's name must be 1 to 127 bytes of printable UTF-8"},
      {{"ru", "Rus\nsian"}, "the language's name must be 1 to 127 bytes of printable UTF-8"},
      {{"ru", "Russ\xE9"}, "the language's name must be 1 to 127 bytes of printable UTF-8"},
      {{"ru", std::string(128, 'R')},
       "the language's name must be 1 to 127 bytes of printable UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.tag + " " + c.language.name);
    std::vector<std::uint32_t> image;
    BuildStats stats;
    Error error;
    EXPECT_FALSE(BuildDictionaryImage({"ab"}, &image, &stats, &error, Windows1250(), c.language));
    EXPECT_EQ(error.code, ErrorCode::kInvalidLanguage);
    EXPECT_EQ(error.message, c.error);
  }
}

}  // namespace
}  // namespace velk
