// The generated code pages: Windows-1252 against the table Velk always had, every page against
// Unicode's letter cases and known code points, finding a page by name, and UTF-8.
#include "velk/code_page.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <set>

#include "platform/unicode_case.h"

namespace velk {
namespace {

// Checks the 8-bit code pages and the UTF-8 page: bytes to code points and back, letter cases,
// lookup by name and conversion from and to UTF-8. What is expected comes from a table built here
// by rule, from literal characters, and from the C library's case mappings. Page() serves the
// table-driven cases; for an unknown name it records a failure and falls back to Windows-1252, so
// its reference can be used either way. The tests share no state but the process's LC_CTYPE
// locale, which one of them sets and leaves set.
const CodePage& Page(std::string_view name) {
  const CodePage* page = CodePage::Named(name);
  EXPECT_NE(page, nullptr) << name;
  return page ? *page : CodePage::Windows1252();
}

// Windows-1252 as it was typed by hand before the tables were generated: every dictionary
// without a code-page block is read with it, so not one entry may change.
std::array<CodePage::Byte, 256> HandTypedWindows1252() {
  // Indexed by the byte less 0x80: byte 0x8A reads entry 10, 0x0160. The bytes 0x81, 0x8D, 0x8F,
  // 0x90 and 0x9D have no character and stand for the control code of the same number, which keeps
  // every code point in the table distinct.
  constexpr char16_t kHighControls[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
  };
  std::array<CodePage::Byte, 256> t{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    // Outside 0x80-0x9F the code point equals the byte. Both cases start as the byte itself, so a
    // byte that no pair() call below touches stays caseless.
    t[b] = {b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t(b), c, c};
  }
  // Fills one direction in each of the two entries; an upper-case letter's own upper and a
  // lower-case letter's own lower keep the byte set in the loop above.
  auto pair = [&t](int upper, int lower) {
    t[upper].lower = static_cast<unsigned char>(lower);
    t[lower].upper = static_cast<unsigned char>(upper);
  };
  for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 0x20);
  // The range ends at 0xDE because 0xDF is ß, and pairing it by offset would tie it to ÿ at 0xFF.
  // 0xD7 is skipped because it is ×, and 0x20 above it lies ÷, no letter either.
  for (int b = 0xC0; b <= 0xDE; ++b) {
    if (b != 0xD7) pair(b, b + 0x20);
  }
  // These pairs do not follow the 0x20 offset: three lie 0x10 apart, and Ÿ at 0x9F lies 0x60 below
  // ÿ at 0xFF.
  pair(0x8A, 0x9A);
  pair(0x8C, 0x9C);
  pair(0x8E, 0x9E);
  pair(0x9F, 0xFF);
  return t;
}

TEST(CodePage, GeneratedWindows1252IsTheHandTypedTable) {
  const CodePage& page = CodePage::Windows1252();
  EXPECT_EQ(page.name(), "WINDOWS-1252");
  const auto hand = HandTypedWindows1252();
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(page.ToUnicode(c), hand[b].unicode) << b;
    EXPECT_EQ(page.ToLower(c), hand[b].lower) << b;
    EXPECT_EQ(page.ToUpper(c), hand[b].upper) << b;
  }
}

TEST(CodePage, SupportedInOrderOfPreference) {
  std::vector<std::string_view> names;
  // UTF-8 is not in this list although Named() finds it, so the loops over Supported() in the
  // other tests cover the 8-bit pages only.
  for (const CodePage& page : CodePage::Supported()) names.push_back(page.name());
  EXPECT_EQ(names, (std::vector<std::string_view>{"WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1251",
                                                  "WINDOWS-1253", "WINDOWS-1254", "WINDOWS-1257",
                                                  "ISO-8859-3", "ISO-8859-16", "WINDOWS-1255",
                                                  "WINDOWS-1256", "WINDOWS-874", "RK1048"}));
  // Compares addresses: the first page must be the very object that Windows1252() returns, not an
  // equal copy.
  EXPECT_EQ(&CodePage::Supported()[0], &CodePage::Windows1252());
}

// Every byte of every page is a character of its own, and converts to it and back.
TEST(CodePage, EveryByteConvertsToUnicodeAndBack) {
  for (const CodePage& page : CodePage::Supported()) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
      const auto c = static_cast<unsigned char>(b);
      EXPECT_EQ(page.FromUnicode(page.ToUnicode(c)), c) << page.name() << " " << b;
      seen.insert(page.ToUnicode(c));
    }
    // 256 different code points mean that no two bytes share one. Undefined bytes meet this too,
    // as each gets a control or private-use code point of its own.
    EXPECT_EQ(seen.size(), 256u) << page.name();
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Starts false, so that the check below passes only if FromUtf8 sets it.
    bool lossless = false;
    EXPECT_EQ(page.FromUtf8(page.ToUtf8(all), &lossless), all) << page.name();
    EXPECT_TRUE(lossless) << page.name();
  }
}

TEST(CodePage, EachByteIsItsKnownCharacter) {
  // An undefined byte in 0x80-0x9F becomes the control code of the same number; elsewhere it
  // becomes 0xF700 plus the byte, so 0xAA in Windows-1253 is U+F7AA and 0xDB in Windows-874 is
  // U+F7DB.
  const struct {
    const char* page;
    unsigned char byte;
    char32_t unicode;
  } cases[] = {
      {"WINDOWS-1252", 0x41, U'A'},
      {"WINDOWS-1252", 0x80, U'\u20AC'},
      {"WINDOWS-1252", 0x9F, U'\u0178'},
      {"WINDOWS-1252", 0x81, U'\u0081'},  // undefined
      {"WINDOWS-1250", 0xA3, U'Ł'},
      {"WINDOWS-1250", 0xB9, U'ą'},
      {"WINDOWS-1250", 0xF5, U'ő'},
      {"WINDOWS-1250", 0x98, U'\u0098'},  // undefined
      {"WINDOWS-1251", 0xC6, U'Ж'},
      {"WINDOWS-1251", 0xE6, U'ж'},
      {"WINDOWS-1251", 0xA5, U'Ґ'},
      {"WINDOWS-1251", 0xBF, U'ї'},
      {"WINDOWS-1253", 0xD3, U'Σ'},
      {"WINDOWS-1253", 0xF2, U'ς'},
      {"WINDOWS-1253", 0xAA, U'\uF7AA'},  // undefined outside 0x80-0x9F: private use
      {"WINDOWS-1254", 0xDD, U'İ'},
      {"WINDOWS-1254", 0xFD, U'ı'},
      {"WINDOWS-1254", 0xF0, U'ğ'},
      {"WINDOWS-1257", 0xC0, U'Ą'},
      {"WINDOWS-1257", 0xF9, U'ł'},
      {"WINDOWS-1257", 0xA1, U'\uF7A1'},
      {"ISO-8859-3", 0xC6, U'Ĉ'},
      {"ISO-8859-3", 0xFE, U'ŝ'},
      {"ISO-8859-3", 0xA9, U'İ'},
      {"ISO-8859-3", 0x85, U'\u0085'},  // a C1 control
      {"ISO-8859-3", 0xA5, U'\uF7A5'},
      {"WINDOWS-1255", 0xE0, U'א'},
      {"WINDOWS-1255", 0xFA, U'ת'},
      {"WINDOWS-1255", 0xC8, U'\u05B8'},  // qamats, a point that combines
      {"WINDOWS-1256", 0xC7, U'ا'},
      {"WINDOWS-1256", 0xE1, U'ل'},
      {"WINDOWS-1256", 0x81, U'پ'},
      {"WINDOWS-1256", 0xE9, U'é'},
      {"WINDOWS-874", 0xA1, U'ก'},
      {"WINDOWS-874", 0xE0, U'เ'},
      {"WINDOWS-874", 0xDB, U'\uF7DB'},
      {"RK1048", 0xA3, U'Ә'},
      {"RK1048", 0xBA, U'ғ'},
      {"RK1048", 0xC0, U'А'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Page(c.page).ToUnicode(c.byte), c.unicode) << c.page << " " << int(c.byte);
  }
}

// Turkish pairs in Windows-1254; elsewhere each byte's other case is Unicode's, where Unicode
// pairs both ways and the page holds both.
TEST(CodePage, LetterCasesFollowUnicodeWithinTheCodePage) {
  // towlower and towupper follow LC_CTYPE, and in the "C" locale a program starts in they cannot
  // be relied on beyond ASCII. Where this locale is not installed the test stops here instead of
  // comparing against wrong mappings.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (const CodePage& page : CodePage::Supported()) {
    for (int b = 0; b < 256; ++b) {
      const auto c = static_cast<unsigned char>(b);
      const char32_t u = page.ToUnicode(c);
      if (page.name() == "WINDOWS-1254" && (u == U'I' || u == U'i' || u == U'İ' || u == U'ı')) {
        continue;
      }
      const auto lowerU = static_cast<char32_t>(std::towlower(u));
      const auto upperU = static_cast<char32_t>(std::towupper(u));
      const auto lower = page.FromUnicode(lowerU), upper = page.FromUnicode(upperU);
      // A byte counts as a letter with a case only if its partner is in the page and maps back to
      // it. In Windows-1253 ς goes up to Σ, but Σ goes down to σ, so ς is caseless; in
      // Windows-1252 ƒ is caseless because its capital is not in the page and comes back as the
      // substitute.
      const bool upperLetter =
          lowerU != u && lower != kSubstituteByte && std::towupper(lowerU) == u;
      const bool lowerLetter =
          upperU != u && upper != kSubstituteByte && std::towlower(upperU) == u;
      EXPECT_EQ(page.IsUpper(c), upperLetter) << page.name() << " " << b;
      EXPECT_EQ(page.ToLower(c), upperLetter ? lower : c) << page.name() << " " << b;
      EXPECT_EQ(page.ToUpper(c), lowerLetter ? upper : c) << page.name() << " " << b;
      // Switching case twice must return to the start for each byte; a one-way mapping from ς to Σ
      // would end at σ and fail here.
      EXPECT_EQ(page.OtherCase(page.OtherCase(c)), c) << page.name() << " " << b;
    }
  }
}

TEST(CodePage, CasePairsOfEachLanguage) {
  const struct {
    const char* page;
    const char* upper;  // UTF-8
    const char* lower;
  } pairs[] = {
      {"WINDOWS-1252", "A", "a"}, {"WINDOWS-1252", "Š", "š"}, {"WINDOWS-1252", "Ÿ", "ÿ"},
      {"WINDOWS-1252", "Þ", "þ"}, {"WINDOWS-1250", "Ł", "ł"}, {"WINDOWS-1250", "Ő", "ő"},
      {"WINDOWS-1250", "Ź", "ź"}, {"WINDOWS-1251", "Ж", "ж"}, {"WINDOWS-1251", "Ґ", "ґ"},
      {"WINDOWS-1251", "Ї", "ї"}, {"WINDOWS-1251", "Ё", "ё"}, {"WINDOWS-1253", "Σ", "σ"},
      {"WINDOWS-1253", "Ά", "ά"}, {"WINDOWS-1254", "I", "ı"}, {"WINDOWS-1254", "İ", "i"},
      {"WINDOWS-1254", "Ğ", "ğ"}, {"WINDOWS-1254", "Ş", "ş"}, {"WINDOWS-1257", "Ų", "ų"},
      {"WINDOWS-1257", "Ø", "ø"}, {"ISO-8859-3", "Ĉ", "ĉ"},   {"ISO-8859-3", "Ŭ", "ŭ"},
      {"ISO-8859-3", "I", "i"},   {"ISO-8859-3", "Ħ", "ħ"},   {"RK1048", "Ә", "ә"},
      {"RK1048", "Ғ", "ғ"},       {"RK1048", "Қ", "қ"},       {"RK1048", "Ң", "ң"},
      {"RK1048", "Ө", "ө"},       {"RK1048", "Ұ", "ұ"},       {"RK1048", "Ү", "ү"},
      {"RK1048", "Һ", "һ"},       {"RK1048", "І", "і"},       {"RK1048", "Ж", "ж"},
      {"WINDOWS-1256", "Œ", "œ"},
  };
  for (const auto& p : pairs) {
    const CodePage& page = Page(p.page);
    bool lossless = false;
    const std::string upper = page.FromUtf8(p.upper, &lossless);
    // The size alone proves nothing, since a letter the page lacks also becomes one byte, the
    // substitute; lossless tells the two apart.
    ASSERT_TRUE(lossless && upper.size() == 1) << p.page << " " << p.upper;
    const std::string lower = page.FromUtf8(p.lower, &lossless);
    ASSERT_TRUE(lossless && lower.size() == 1) << p.page << " " << p.lower;
    // Plain char may be signed, and a byte such as 0xC6 would then compare as a negative number
    // against what ToLower and ToUpper return.
    const auto up = static_cast<unsigned char>(upper[0]),
               low = static_cast<unsigned char>(lower[0]);
    EXPECT_TRUE(page.IsUpper(up)) << p.page << " " << p.upper;
    EXPECT_EQ(page.ToLower(up), low) << p.page << " " << p.upper;
    EXPECT_EQ(page.ToUpper(low), up) << p.page << " " << p.lower;
  }
  const struct {
    const char* page;
    const char* letter;
  } caseless[] = {
      {"WINDOWS-1252", "ß"}, {"WINDOWS-1252", "µ"}, {"WINDOWS-1252", "ƒ"}, {"WINDOWS-1252", "×"},
      {"WINDOWS-1250", "ß"}, {"WINDOWS-1253", "ς"}, {"WINDOWS-1253", "ΐ"}, {"ISO-8859-3", "İ"},
      {"ISO-8859-3", "ı"},   {"WINDOWS-1251", "№"}, {"WINDOWS-1255", "א"}, {"WINDOWS-1255", "ש"},
      {"WINDOWS-1256", "ب"}, {"WINDOWS-1256", "ي"}, {"WINDOWS-874", "ก"},  {"WINDOWS-874", "ฮ"},
  };
  for (const auto& c : caseless) {
    const CodePage& page = Page(c.page);
    const std::string bytes = page.FromUtf8(c.letter);
    ASSERT_EQ(bytes.size(), 1u);
    const auto b = static_cast<unsigned char>(bytes[0]);
    // Without this check a letter missing from the page would turn into the substitute byte, and
    // the next line would test that byte instead of the letter.
    EXPECT_NE(b, kSubstituteByte) << c.page << " " << c.letter;
    EXPECT_EQ(page.OtherCase(b), b) << c.page << " " << c.letter;
  }
  // × and ÷ (0xD7 and 0xF7) lie 0x20 apart just as real pairs do, so a mapping by plain offset
  // would fail here. The int{} around the characters gives the braced list one element type, which
  // the loop needs.
  for (int b : {0xD7, 0xF7, 0xDF, 0xB5, int{'1'}, int{'?'}, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_EQ(CodePage::Windows1252().OtherCase(b), b) << b;
  }
}

TEST(CodePage, NamedByAnyOfIconvsNamesInAnyCase) {
  // An encoding that exists but is not offered, such as KOI8-R, gives nullptr just as an unknown
  // or empty name does, so callers cannot tell these apart by the result.
  const struct {
    const char* name;
    const char* page;  // nullptr: not a code page a dictionary can be in
  } cases[] = {
      {"WINDOWS-1252", "WINDOWS-1252"},
      {"windows-1252", "WINDOWS-1252"},
      {"CP1252", "WINDOWS-1252"},
      {"ms-ansi", "WINDOWS-1252"},
      {"cp1250", "WINDOWS-1250"},
      {"Windows-1251", "WINDOWS-1251"},
      {"MS-GREEK", "WINDOWS-1253"},
      {"cp1254", "WINDOWS-1254"},
      {"WinBaltRim", "WINDOWS-1257"},
      {"CP1255", "WINDOWS-1255"},
      {"MS-ARAB", "WINDOWS-1256"},
      {"CP874", "WINDOWS-874"},
      {"STRK1048-2002", "RK1048"},
      {"ISO-8859-3", "ISO-8859-3"},
      {"latin3", "ISO-8859-3"},
      {"ISO_8859-3:1988", "ISO-8859-3"},
      {"latin1", nullptr},  // differs from Windows-1252 in 0x80-0x9F
      {"KOI8-R", nullptr},
      {"UTF-8", "UTF-8"},
      {"utf8", "UTF-8"},
      {"no such code page", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const CodePage* page = CodePage::Named(c.name);
    if (c.page == nullptr) {
      EXPECT_EQ(page, nullptr) << c.name;
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the page.
      ASSERT_NE(page, nullptr) << c.name;
      EXPECT_EQ(page->name(), c.page) << c.name;
    }
  }
}

// UTF-8 passes UTF-8 through, a malformed byte becoming the substitute; byte by byte it knows
// ASCII's letter cases only, so that no walk by bytes splits a character.
TEST(CodePage, Utf8PassesTextThrough) {
  const CodePage& utf8 = CodePage::Utf8();
  EXPECT_EQ(utf8.name(), "UTF-8");
  EXPECT_TRUE(utf8.isUtf8());
  EXPECT_FALSE(CodePage::Windows1252().isUtf8());
  // The substitute replaces single bytes, not sequences: 0xEC announces three bytes, and when only
  // 0x82 follows, both bytes are replaced, giving two substitutes.
  const struct {
    std::string text, bytes;
    bool lossless;
  } cases[] = {
      {"사랑 नमस्ते 😀", "사랑 नमस्ते 😀", true},
      {"ab\xFF", "ab\x1A", false},
      {"\xEC\x82", "\x1A\x1A", false},  // cut short
      {"\xC0\xAF", "\x1A\x1A", false},  // overlong
      {"", "", true},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of what is expected, so a call that leaves the flag alone fails in
    // either case.
    bool lossless = !c.lossless;
    EXPECT_EQ(utf8.FromUtf8(c.text, &lossless), c.bytes) << c.text;
    EXPECT_EQ(lossless, c.lossless) << c.text;
    // Only text that came through whole can be turned back; a substitute does not tell which byte
    // it replaced.
    if (c.lossless) {
      EXPECT_EQ(utf8.ToUtf8(c.bytes), c.text);
    }
  }
  // A file's malformed bytes never reach the terminal as they are.
  EXPECT_EQ(utf8.ToUtf8("ab\xFF"), "ab\xEF\xBF\xBD");
  // Towards UTF-8 a malformed byte becomes U+FFFD, the bytes EF BF BD, and not the 0x1A that
  // FromUtf8 puts in. Here too each bad byte gets its own.
  EXPECT_EQ(utf8.ToUtf8("\xEC\x82"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(utf8.ToUtf8("\xEC\x82\xAC!"), "사!");
  EXPECT_EQ(utf8.ToLower('A'), 'a');
  EXPECT_EQ(utf8.OtherCase('z'), 'Z');
  for (int b = 0x80; b < 0x100; ++b) {
    EXPECT_EQ(utf8.OtherCase(static_cast<unsigned char>(b)), b);
  }
  EXPECT_TRUE(utf8.Holds(U'한'));
  EXPECT_FALSE(CodePage::Windows1252().Holds(U'한'));
  // FromUnicode answers with a single byte, and é takes two in UTF-8 (C3 A9), so the result is the
  // substitute. On this page Holds(), not FromUnicode, tells whether a character can be written.
  EXPECT_EQ(utf8.FromUnicode(U'é'), kSubstituteByte);
}

// Unicode's simple case mappings, paired both ways as the 8-bit pages pair their letters.
TEST(CodePage, Utf8LetterCasesPairBothWays) {
  // A letter whose mapping does not lead back has one form: ǅ goes up to Ǆ, which goes down to ǆ,
  // so only Ǆ and ǆ pair. The two forms can differ in UTF-8 length: Ⱥ takes two bytes and ⱥ three.
  const struct {
    char32_t letter, other;
  } cases[] = {
      {U'A', U'a'}, {U'ą', U'Ą'},   {U'Д', U'д'}, {U'Σ', U'σ'}, {U'ς', U'ς'},
      {U'İ', U'İ'}, {U'ı', U'ı'},   {U'ß', U'ß'}, {U'Ǆ', U'ǆ'}, {U'ǅ', U'ǅ'},
      {U'Ⱥ', U'ⱥ'}, {U'한', U'한'}, {U'ա', U'Ա'}, {U'𐐀', U'𐐨'}, {U'1', U'1'},
  };
  for (const auto& c : cases) {
    char32_t forms[kMaxCaseForms];
    const int count = CaseForms(c.letter, forms);
    EXPECT_EQ(forms[0], c.letter);
    EXPECT_EQ(count, c.other == c.letter ? 1 : 2) << static_cast<unsigned>(c.letter);
    // With a count of 1 the test asks nothing of forms[1], so callers should read no further than
    // the count.
    if (count == 2) {
      EXPECT_EQ(forms[1], c.other) << static_cast<unsigned>(c.letter);
    }
  }
}

TEST(CodePage, Utf8BecomesCodePageBytesWithSubstitutesForWhatIsMissing) {
  // A well-formed character that the page lacks costs one substitute however long it is: the
  // four-byte emoji gives one. Malformed input costs one for each byte, so the three bytes of an
  // encoded surrogate give three.
  const struct {
    const char* page;
    const char* utf8;
    const char* bytes;
    bool lossless;
  } cases[] = {
      {"WINDOWS-1252", "table", "table", true},
      {"WINDOWS-1252", "caf\xC3\xA9", "caf\xE9", true},         // é
      {"WINDOWS-1252", "\xE2\x82\xAC", "\x80", true},           // €
      {"WINDOWS-1252", "\xC5\xB8", "\x9F", true},               // Ÿ
      {"WINDOWS-1252", "a\xC4\x85", "a\x1A", false},            // ą is not in the page
      {"WINDOWS-1250", "a\xC4\x85", "a\xB9", true},             // but in Windows-1250
      {"WINDOWS-1251", "\xD0\x96\xC3\xA9", "\xC6\x1A", false},  // Ж, and é is not there
      {"WINDOWS-1252", "\xF0\x9F\x98\x80", "\x1A", false},      // an emoji
      {"WINDOWS-1252", "x\xFFy", "x\x1Ay", false},              // malformed byte
      {"WINDOWS-1252", "\xC3", "\x1A", false},                  // cut sequence
      {"WINDOWS-1252", "\xC0\xAF", "\x1A\x1A", false},          // overlong form
      {"WINDOWS-1252", "\xED\xA0\x80", "\x1A\x1A\x1A", false},  // surrogate
      {"WINDOWS-1252", "\x1A", "\x1A", true},                   // a real SUBSTITUTE is no loss
  };
  for (const auto& c : cases) {
    bool lossless = !c.lossless;
    EXPECT_EQ(Page(c.page).FromUtf8(c.utf8, &lossless), c.bytes) << c.page << " " << c.utf8;
    EXPECT_EQ(lossless, c.lossless) << c.page << " " << c.utf8;
  }
}

}  // namespace
}  // namespace velk
