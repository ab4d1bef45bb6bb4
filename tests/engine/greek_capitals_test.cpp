// Greek written in capitals: without accents and with Σ for final ς, a word in capitals
// stands for its accented lower-case form, in checks of running text and with letters of
// either case; a dictionary of another language takes no such liberty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

TEST(GreekCapitals, CapitalsStandForAccentedWords) {
  const CodePage& page = *CodePage::Named("WINDOWS-1253");
  for (const char* tag : {"el", "ru"}) {
    std::vector<std::string> words;
    for (const char* word : {"σοφός", "Αθήνα", "και"}) words.push_back(page.FromUtf8(word));
    std::vector<std::uint32_t> image;
    BuildStats stats;
    Error error;
    ASSERT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page, {tag, "Some language"}))
        << error.message;
    const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &error);
    ASSERT_TRUE(dictionary) << error.message;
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
    std::vector<std::string> words;
    for (const char* word : {"σοφός", "σοφία", "Αθήνα", "θήκη"}) {
      words.push_back(page.FromUtf8(word));
    }
    std::vector<std::uint32_t> image;
    BuildStats stats;
    Error error;
    ASSERT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page, {tag, "Some language"}))
        << error.message;
    const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &error);
    ASSERT_TRUE(dictionary) << error.message;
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
      SuggestionList list;
      if (c.pattern) {
        MatchPattern(*dictionary, page.FromUtf8(c.query), c.mode, list);
      } else {
        FindCloseSpellings(*dictionary, page.FromUtf8(c.query), c.mode, list);
      }
      std::string got;
      for (const Suggestion& s : list.OrderSuggestions().entries) {
        if (!got.empty()) got += ' ';
        got += page.ToUtf8(s.word);
        got += ':';
        got += std::to_string(s.distance);
      }
      EXPECT_EQ(got, greek ? c.inGreek : c.elsewhere) << tag << " " << c.query;
    }
  }
}

}  // namespace
}  // namespace velk
