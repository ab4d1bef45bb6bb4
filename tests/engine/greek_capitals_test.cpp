// Greek written in capitals: without accents and with Σ for final ς, a word in capitals
// stands for its accented lower-case form, in checks of running text and with letters of
// either case; a dictionary of another language takes no such liberty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "velk/search.h"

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
        {"ΣΟΦΟΣ", CaseMode::kProseCase, true},   {"ΣΟΦΌΣ", CaseMode::kProseCase, true},
        {"ΑΘΗΝΑ", CaseMode::kProseCase, true},   {"ΚΑΙ", CaseMode::kProseCase, true},
        {"ΣΟΦΟΣ", CaseMode::kEitherCase, true},  {"σοφοσ", CaseMode::kEitherCase, false},
        {"ΣΟΦΟΣ", CaseMode::kExactCase, false},  {"Σοφος", CaseMode::kProseCase, false},
        {"ΣΟΦΑΣ", CaseMode::kProseCase, false},
    };
    for (const auto& c : cases) {
      const bool expected = greek ? c.existsInGreek : std::string(c.word) == "ΚΑΙ";
      EXPECT_EQ(WordExists(*dictionary, page.FromUtf8(c.word), c.mode), expected)
          << tag << " " << c.word << " " << static_cast<int>(c.mode);
    }
  }
}

}  // namespace
}  // namespace velk
