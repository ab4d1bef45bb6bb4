// Language tags and their English names, as build --language records them.
#include "builder/language_name.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

// Case is normalized by subtag: TR becomes tr and pt-br becomes pt-BR, while sr-Latn stays as
// given. A region or script follows the language name in parentheses.
TEST(LanguageOfTag, GivesTheCanonicalTagAndTheEnglishName) {
  const struct {
    const char* given;
    const char* tag;
    const char* name;
  } cases[] = {
      {"ru", "ru", "Russian"},
      {"cs", "cs", "Czech"},
      {"el", "el", "Greek"},
      {"TR", "tr", "Turkish"},
      {"pt-br", "pt-BR", "Portuguese (Brazil)"},
      {"en-GB", "en-GB", "English (United Kingdom)"},
      {"nb", "nb", "Norwegian Bokm\xC3\xA5l"},
      {"sr-Latn", "sr-Latn", "Serbian (Latin)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    std::string reason;
    const auto language = LanguageOfTag(c.given, &reason);
    // Stops the test on a refusal, as the lines below dereference the result.
    ASSERT_TRUE(language) << reason;
    EXPECT_EQ(language->tag, c.tag);
    EXPECT_EQ(language->name, c.name);
  }
}

// Two kinds of refusal: a malformed tag, such as one letter, an underscore or a trailing hyphen,
// and a well-formed tag without a known name, such as xx or qaa.
TEST(LanguageOfTag, RefusesWhatIsNoTagOrNoKnownLanguage) {
  const struct {
    const char* given;
    const char* reason;
  } cases[] = {
      {"", "'' is not a BCP 47 language tag (such as ru, cs, pt-BR)"},
      {"r", "'r' is not a BCP 47 language tag (such as ru, cs, pt-BR)"},
      {"ru_RU", "'ru_RU' is not a BCP 47 language tag (such as ru, cs, pt-BR)"},
      {"ru-", "'ru-' is not a BCP 47 language tag (such as ru, cs, pt-BR)"},
      {"xx", "'xx' names a language this program has no name for"},
      {"qaa", "'qaa' names a language this program has no name for"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // Fresh for each row, so the text compared below comes from this call.
    std::string reason;
    EXPECT_FALSE(LanguageOfTag(c.given, &reason));
    EXPECT_EQ(reason, c.reason);
  }
}

}  // namespace
}  // namespace velk
