// Opens a dictionary and asks the three questions about a word: velk_example DICT WORD
#include <velk/velk.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return std::fprintf(stderr, "usage: velk_example DICT WORD\n"), 2;
  velk::Error error;  // a code to branch on, and a message
  const std::optional<velk::Dictionary> dict = velk::Dictionary::Open(argv[1], &error);
  if (!dict) return std::fprintf(stderr, "%s: %s\n", argv[1], error.message.c_str()), 2;
  const velk::CodePage& text = dict->codePage();  // words are bytes of this code page
  const std::string word = text.FromUtf8(argv[2]);
  const auto mode = velk::CaseMode::kEitherCase;
  std::printf("%s\n", velk::WordExists(*dict, word, mode) ? "exists" : "does not exist");

  velk::SuggestionList close;  // collects, keeps the lowest distance, orders
  velk::FindCloseSpellings(*dict, word, mode, close);
  for (const velk::Suggestion& s : close.OrderSuggestions().entries)
    std::printf("close: %s %d\n", text.ToUtf8(s.word).c_str(), s.distance);

  velk::CallbackSink print([&](std::string_view found, int) {  // streams, in byte order
    return std::printf("match: %s\n", text.ToUtf8(found).c_str()) > 0;
  });
  velk::MatchPattern(*dict, word + "?*", mode, print);
}
