// A Windows-1252 dictionary compiled before files could name a code page
// (tests/fixtures/legacy-1252.bin, from legacy-1252.txt) opens in Windows-1252 and gives the
// answers it gave then.
#include <gtest/gtest.h>

#include <map>

#include "engine/dictionary_image.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {
namespace {

const std::string kFixture = std::string(VELK_SOURCE_DIR) + "/tests/fixtures/legacy-1252.bin";

// The literals here are UTF-8 but the dictionary's words are Windows-1252, where É is one byte
// instead of two. Unconverted, an accented query could not match.
std::string Bytes(std::string_view utf8) { return CodePage::Windows1252().FromUtf8(utf8); }

using Found = std::map<std::string, int>;  // word (UTF-8) -> lowest distance

// Runs one search and gathers its reports in a map, so the expectations depend neither on the
// order of reports nor on a word being reported twice.
template <typename Search>
Found Collect(Search search) {
  Found found;
  CallbackSink sink([&found](std::string_view word, int distance) {
    // emplace leaves an existing entry alone, so a repeated word needs the min below: reported at
    // 2 and then at 1, it ends as 1.
    const auto [it, added] = found.emplace(CodePage::Windows1252().ToUtf8(word), distance);
    if (!added) it->second = std::min(it->second, distance);
    return true;
  });
  search(sink);
  return found;
}

TEST(LegacyFile, OpensInWindows1252AndAnswersAsBefore) {
  Error reason;
  const auto dictionary = Dictionary::Open(kFixture, &reason);
  ASSERT_TRUE(dictionary) << reason.message;
  // Compares addresses: the dictionary must refer to the shared Windows-1252 object, not to an
  // equal copy.
  EXPECT_EQ(&dictionary->codePage(), &CodePage::Windows1252());
  EXPECT_FALSE(dictionary->recordedChecksum());
  EXPECT_EQ(ImageOf(*dictionary).cellCount, 257u);

  const Found all = Collect([&](ResultSink& sink) { ForEachWord(*dictionary, sink); });
  EXPECT_EQ(all.size(), 14u);

  constexpr auto kEither = CaseMode::kEitherCase, kExact = CaseMode::kExactCase;
  // STRASSE fails because ß has no single-byte capital and does not stand for SS, while STRAßE
  // matches by keeping it.
  const struct {
    const char* word;
    CaseMode mode;
    bool exists;
  } checks[] = {
      {"ÿves", kExact, false},   {"ÿves", kEither, true},  {"STRASSE", kEither, false},
      {"STRAßE", kEither, true}, {"ŒUVRE", kEither, true}, {"Été", kExact, true},
  };
  for (const auto& c : checks) {
    EXPECT_EQ(WordExists(*dictionary, Bytes(c.word), c.mode), c.exists) << c.word;
  }

  // In either case a change of case costs nothing but a missing accent costs 1. In exact case both
  // count: "Éte" is 1 from "Été" but 2 from "été", which is therefore not expected.
  const struct {
    const char* query;
    CaseMode mode;
    Found found;
  } close[] = {
      {"café", kEither, {{"Café", 0}, {"café", 0}}},
      {"CAFE", kExact, {}},
      {"ÉTE", kEither, {{"Été", 1}, {"été", 1}}},
      {"Éte", kExact, {{"Été", 1}}},
      {"NAIVE", kEither, {{"naïve", 1}}},
      {"uber", kEither, {{"Über", 1}, {"über", 1}}},
  };
  for (const auto& c : close) {
    EXPECT_EQ(Collect([&](ResultSink& sink) {
                FindCloseSpellings(*dictionary, Bytes(c.query), c.mode, sink);
              }),
              c.found)
        << c.query;
  }

  // Shared by "*E" in either case and "*e" in exact case. "Café" and "été" are absent because é is
  // a different letter from e, even when case is ignored. Pattern matches carry distance 0.
  const Found endsInE = {{"Straße", 0}, {"façade", 0}, {"naïve", 0}, {"Œuvre", 0}};
  const struct {
    const char* pattern;
    CaseMode mode;
    Found found;
  } match[] = {
      {"É*", kExact, {{"Été", 0}}},
      {"ÉT?", kEither, {{"Été", 0}, {"été", 0}}},
      {"*E", kEither, endsInE},
      {"*e", kExact, endsInE},
      {"œ*", kEither, {{"Œuvre", 0}}},
      {"*é*", kEither, {{"Café", 0}, {"café", 0}, {"résumé", 0}, {"Été", 0}, {"été", 0}}},
  };
  for (const auto& c : match) {
    EXPECT_EQ(Collect([&](ResultSink& sink) {
                MatchPattern(*dictionary, Bytes(c.pattern), c.mode, sink);
              }),
              c.found)
        << c.pattern;
  }
}

}  // namespace
}  // namespace velk
