// Greek written in capitals: without accents and with Σ for final ς, a word in capitals
// stands for its accented lower-case form, in checks of running text and with letters of
// either case; a dictionary of another language takes no such liberty.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "tests/support/search_listing.h"
#include "velk/search.h"

namespace velk {
namespace {

// A dictionary of words (UTF-8) in Windows-1253 that says its language is tag, in *image.
std::optional<Dictionary> GreekPageDictionary(const char* tag, std::vector<std::string> words,
                                              std::vector<std::uint32_t>* image) {
  const CodePage& page = *CodePage::Named("WINDOWS-1253");
  for (std::string& word : words) word = page.FromUtf8(word);
  BuildStats stats;
  Error error;
  EXPECT_TRUE(BuildDictionaryImage(words, image, &stats, &error, page, {tag, "Some language"}))
      << error.message;
  auto dictionary = Dictionary::Attach(image->data(), image->size() * 4, &error);
  EXPECT_TRUE(dictionary) << error.message;
  return dictionary;
}

TEST(GreekCapitals, CapitalsStandForAccentedWords) {
  const CodePage& page = *CodePage::Named("WINDOWS-1253");
  for (const char* tag : {"el", "ru"}) {
    std::vector<std::uint32_t> image;
    const auto dictionary = GreekPageDictionary(tag, {"σοφός", "Αθήνα", "και"}, &image);
    ASSERT_TRUE(dictionary);
    const bool greek = std::string(tag) == "el";
    const struct {
      const char* word;
      CaseMode mode;
      bool existsInGreek;
    } cases[] = {
        {"ΣΟΦΟΣ", CaseMode::kProseCase, true},  {"ΣΟΦΌΣ", CaseMode::kProseCase, true},
        {"ΑΘΗΝΑ", CaseMode::kProseCase, true},  {"ΚΑΙ", CaseMode::kProseCase, true},
        {"ΣΟΦΟΣ", CaseMode::kEitherCase, true}, {"σοφοσ", CaseMode::kEitherCase, false},
        {"ΣΟΦΟΣ", CaseMode::kExactCase, false}, {"Σοφος", CaseMode::kProseCase, false},
        {"ΣΟΦΑΣ", CaseMode::kProseCase, false},
    };
    for (const auto& c : cases) {
      const bool expected = greek ? c.existsInGreek : std::string(c.word) == "ΚΑΙ";
      EXPECT_EQ(WordExists(*dictionary, page.FromUtf8(c.word), c.mode), expected)
          << tag << " " << c.word << " " << static_cast<int>(c.mode);
    }
  }
}

// The either-case searches read a query in Greek capitals the same way: ΑΘΗΝΑ is Αθήνα at no
// distance, and ΣΟΦ?Σ matches σοφός; a query with a lower-case letter, an exact search and a
// dictionary of another language match accents as written.
TEST(GreekCapitals, SearchesInEitherCaseReadCapitals) {
  const CodePage& page = *CodePage::Named("WINDOWS-1253");
  for (const char* tag : {"el", "ru"}) {
    std::vector<std::uint32_t> image;
    const auto dictionary = GreekPageDictionary(tag, {"σοφός", "σοφία", "Αθήνα", "θήκη"}, &image);
    ASSERT_TRUE(dictionary);
    const bool greek = std::string(tag) == "el";
    const struct {
      const char* query;
      bool pattern;
      CaseMode mode;
      const char* inGreek;  // the results, "word:distance" each, in results order
      const char* elsewhere;
    } cases[] = {
        {"ΑΘΗΝΑ", false, CaseMode::kEitherCase, "Αθήνα:0", "Αθήνα:1"},
        {"ΣΟΦΟΣ", false, CaseMode::kEitherCase, "σοφός:0", ""},
        {"ΘΗΚΗ", false, CaseMode::kEitherCase, "θήκη:0", "θήκη:1"},
        {"Αθηνα", false, CaseMode::kEitherCase, "Αθήνα:1", "Αθήνα:1"},
        {"ΑΘΗΝΑ", false, CaseMode::kExactCase, "", ""},
        {"ΣΟΦ?Σ", true, CaseMode::kEitherCase, "σοφός:0", ""},
        {"ΣΟΦ*", true, CaseMode::kEitherCase, "σοφία:0 σοφός:0", "σοφία:0 σοφός:0"},
        {"*ΗΝΑ", true, CaseMode::kEitherCase, "Αθήνα:0", ""},
        {"*ηνα", true, CaseMode::kEitherCase, "", ""},
    };
    for (const auto& c : cases) {
      const std::string query = page.FromUtf8(c.query);
      const std::string got =
          test::ShownListing(c.pattern ? test::MatchesOf(*dictionary, query, c.mode)
                                       : test::CloseSpellingsOf(*dictionary, query, c.mode),
                             page);
      EXPECT_EQ(got, greek ? c.inGreek : c.elsewhere) << tag << " " << c.query;
    }
  }
}

}  // namespace
}  // namespace velk
