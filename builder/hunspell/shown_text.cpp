#include "builder/hunspell/shown_text.h"

#include "velk/code_page.h"

namespace velk::hunspell {
namespace {

std::string Cut(std::string shown, std::size_t characters) {
  if (characters <= kShownCharacters) return shown;
  return shown + "... (" + std::to_string(characters) + " characters)";
}

}  // namespace

std::string Shown(std::string_view text) {
  std::size_t characters = 0, end = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    DecodeUtf8(text, i);
    if (characters < kShownCharacters) end = i;
  }
  return Cut(std::string(text.substr(0, end)), characters);
}

std::string Shown(std::u32string_view text) {
  std::string shown;
  for (const char32_t c : text.substr(0, kShownCharacters)) AppendUtf8(c, shown);
  return Cut(std::move(shown), text.size());
}

}  // namespace velk::hunspell
