// Which code page a dictionary's words go into, and the words no code page can hold.
#include "builder/code_page_choice.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

using Words = std::vector<std::string>;

// The words of lists (name, UTF-8 text), as the compiler reads them.
ListedWords Read(const std::vector<std::pair<std::string, std::string>>& lists) {
  // One object gathers the words of every list in turn. The words keep their list's name and line,
  // which the messages checked below quote.
  ListedWords words;
  for (const auto& [name, text] : lists) {
    std::size_t skipped = 0;
    Error error;
    // EXPECT rather than ASSERT, which needs a void function: a list that cannot be read fails the
    // test, but words is returned all the same.
    EXPECT_TRUE(ReadWordList(text, name, {}, &words, &skipped, &error)) << error.message;
  }
  return words;
}

// A null codePage leaves the choice to ChooseCodePage; a name limits it to that page. With
// skipInvalid set, words the page lacks are dropped instead of making the choice fail.
WordListOptions With(const char* codePage, bool skipInvalid = false) {
  WordListOptions options;
  options.codePage = codePage ? CodePage::Named(codePage) : nullptr;
  options.skipInvalid = skipInvalid;
  return options;
}

TEST(CodePageChoice, TheFirstCodePageThatHoldsEveryWord) {
  const struct {
    std::string text;
    const char* page;
  } cases[] = {
      {"", "WINDOWS-1252"},
      {"table\ncaf\xC3\xA9\n", "WINDOWS-1252"},
      {"\xE2\x82\xAC\n\xC5\xA0\n", "WINDOWS-1252"},  // € and Š: Windows-1250 has them too
      {"table\n\xC5\x81\xC3\xB3"
       "d\xC5\xBA\nza\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n",
       "WINDOWS-1250"},  // Łódź, zażółć
      {"\xD0\x96\xD1\x83\xD0\xBA\n\xD1\x97\xD0\xB6\xD0\xB0\xD0\xBA\n", "WINDOWS-1251"},  // Жук
      {"\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n", "WINDOWS-1253"},  // σοφία
      {"a\xC4\x9F"
       "a\xC3\xA7\n\xC4\xB0stanbul\n",
       "WINDOWS-1254"},                                            // ağaç, İstanbul
      {"\xC4\x97jo\n\xC5\xB3\n", "WINDOWS-1257"},                  // ėjo, ų
      {"\xC4\x89iu\xC4\xB5\x61\xC5\xAD\x64\x65\n", "ISO-8859-3"},  // ĉiuĵaŭde
      {"שָׁלוֹם\nעברית\n", "WINDOWS-1255"},
      {"مرحبا\nپارسي\n", "WINDOWS-1256"},
      {"ภาษาไทย\n", "WINDOWS-874"},
      {"қазақ\nтілі\n", "RK1048"},
  };
  for (const auto& c : cases) {
    Error error;
    const CodePage* page = ChooseCodePage(Read({{"list.txt", c.text}}), {}, &error);
    ASSERT_NE(page, nullptr) << c.text << ": " << error.message;
    EXPECT_EQ(page->name(), c.page) << c.text;
  }
}

// Words that no 8-bit code page holds go into UTF-8, which holds them all.
TEST(CodePageChoice, WordsNoCodePageHoldsAreInUtf8) {
  const char* const lists[] = {
      "ok\n\xE4\xB8\xAD\n",  // 中
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA\n\n\xD0\x96\n",  // Łódź and Ж
      "사랑\n한국어\n",
      "नमस्ते\nहिन्दी\n",
      "Tiếng Việt\n",
  };
  for (const char* text : lists) {
    Error error;
    const CodePage* page = ChooseCodePage(Read({{"list.txt", text}}), {}, &error);
    ASSERT_NE(page, nullptr) << text << ": " << error.message;
    EXPECT_TRUE(page->isUtf8()) << text << ": " << page->name();
    std::size_t skipped = 0;
    EXPECT_EQ(WordsInCodePage(Read({{"list.txt", text}}), *page, &skipped).size(),
              Read({{"list.txt", text}}).words.size());
    EXPECT_EQ(skipped, 0u);
  }
}

TEST(CodePageChoice, WordsAGivenCodePageCannotHold) {
  const struct {
    std::vector<std::pair<std::string, std::string>> lists;
    const char* given;
    const char* error;
  } cases[] = {
      {{{"first.txt", "a\nb\n"},
        {"second.txt",
         "c\n\n\xC5\x81\xC3\xB3"
         "d\xC5\xBA\n"}},
       "WINDOWS-1252",
       "second.txt:3: \xC5\x81 (U+0141) is not in the code page WINDOWS-1252"},
      {{{"list.txt", "caf\xC3\xA9\n\xE2\x82\xAC\n"}},
       "WINDOWS-1251",
       "list.txt:1: \xC3\xA9 (U+00E9) is not in the code page WINDOWS-1251"},
      // 100 syllables of three bytes: 100 characters, but 300 bytes.
      {{{"list.txt", "ok\n" +
                         [] {
                           std::string word;
                           for (int i = 0; i < 100; ++i) word += "한";
                           return word;
                         }() +
                         "\n"}},
       "UTF-8",
       "list.txt:2: the word is longer than 255 bytes in UTF-8"},
  };
  for (const auto& c : cases) {
    Error error;
    EXPECT_EQ(ChooseCodePage(Read(c.lists), With(c.given), &error), nullptr);
    EXPECT_EQ(error.code, ErrorCode::kInvalidWord);
    EXPECT_EQ(error.message, c.error);
  }
}

// UTF-8 when asked for, though an 8-bit page holds the words; and a language whose letter
// cases a page does not suit passes it by.
TEST(CodePageChoice, UTF8WhenAskedAndPagesThatSuitTheLanguage) {
  Error error;
  const ListedWords words = Read({{"list.txt", "table\ncaf\xC3\xA9\n"}});
  EXPECT_EQ(ChooseCodePage(words, With("utf-8"), &error), &CodePage::Utf8());
  EXPECT_EQ(ChooseCodePage(words, With("UTF8"), &error), &CodePage::Utf8());
  // ağaç and İstanbul: only Windows-1254 holds them, with Turkish cases.
  const ListedWords turkish = Read({{"list.txt",
                                     "a\xC4\x9F"
                                     "a\xC3\xA7\n\xC4\xB0stanbul\n"}});
  WordListOptions options;
  options.languageTag = "tr";
  EXPECT_EQ(ChooseCodePage(turkish, options, &error)->name(), "WINDOWS-1254");
  options.languageTag = "az";
  EXPECT_EQ(ChooseCodePage(turkish, options, &error)->name(), "WINDOWS-1254");
}

TEST(CodePageChoice, AGivenCodePageIsTaken) {
  Error error;
  // Plain ASCII, for which a free choice gives WINDOWS-1252, so getting WINDOWS-1250 shows that
  // the given name was used. Pointers are compared: the alias cp1250 must lead to the same object.
  const ListedWords words = Read({{"list.txt", "table\n"}});
  EXPECT_EQ(ChooseCodePage(words, With("cp1250"), &error), CodePage::Named("WINDOWS-1250"));
}

TEST(CodePageChoice, SkippingBeyondTheShareTakesUtf8) {
  // Łódź, Жук, zażółć, 中: Windows-1250 holds two, Windows-1251 one; skipping either is more
  // than 1%, and UTF-8 holds all four.
  const std::string text =
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA\n\xD0\x96\xD1\x83\xD0\xBA\nza\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n"
      "\xE4\xB8\xAD\n";
  Error error;
  const CodePage* page = ChooseCodePage(Read({{"list.txt", text}}), With(nullptr, true), &error);
  ASSERT_NE(page, nullptr) << error.message;
  EXPECT_TRUE(page->isUtf8());
  std::size_t skipped = 0;
  EXPECT_EQ(WordsInCodePage(Read({{"list.txt", text}}), *page, &skipped).size(), 4u);
  EXPECT_EQ(skipped, 0u);

  // A given code page with skipping keeps what it holds.
  page = ChooseCodePage(Read({{"list.txt", text}}), With("WINDOWS-1251", true), &error);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->name(), "WINDOWS-1251");
  skipped = 0;
  EXPECT_EQ(WordsInCodePage(Read({{"list.txt", text}}), *page, &skipped), (Words{"\xC6\xF3\xEA"}));
  EXPECT_EQ(skipped, 3u);
}

// Skipping takes the first code page that skips no more than the share allowed, so that a
// list keeps the page of its language over one that by chance lacks fewer of its foreign
// words; when none is within the share, UTF-8.
TEST(CodePageChoice, SkippingTakesTheFirstCodePageWithinTheShare) {
  const std::string text =
      "a\nb\nc\n\xD0\x96\xD1\x83\xD0\xBA\n\xC5\x81\xC3\xB3"
      "d\xC5\xBA\n";  // Жук, Łódź
  const struct {
    double limit;
    const char* page;
  } cases[] = {{0.4, "WINDOWS-1252"}, {0.2, "WINDOWS-1250"}, {0.01, "UTF-8"}};
  for (const auto& c : cases) {
    WordListOptions options = With(nullptr, true);
    options.skipLimit = c.limit;
    Error error;
    const CodePage* page = ChooseCodePage(Read({{"list.txt", text}}), options, &error);
    ASSERT_NE(page, nullptr) << error.message;
    EXPECT_EQ(page->name(), c.page) << c.limit;
  }
}

}  // namespace
}  // namespace velk
