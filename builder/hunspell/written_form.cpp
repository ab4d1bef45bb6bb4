#include "builder/hunspell/written_form.h"

#include "velk/dictionary.h"

namespace velk::hunspell {

std::u32string Convert(const ConversionTable& table, std::u32string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::pair<std::u32string, std::u32string>* longest = nullptr;
    for (const auto& entry : table) {
      if (text.substr(i).starts_with(entry.first) &&
          (longest == nullptr || entry.first.size() > longest->first.size())) {
        longest = &entry;
      }
    }
    if (longest == nullptr) {
      out.push_back(text[i++]);
    } else {
      out.append(longest->second);
      i += longest->first.size();
    }
  }
  return out;
}

int TypedSpellings(const AffixRules& rules, std::u32string_view form,
                   std::array<std::u32string, 2>* spellings) {
  int count = 0;
  if (rules.inputConversions.empty() || Convert(rules.inputConversions, form) == form) {
    (*spellings)[count++].assign(form);
  }
  if (rules.outputConversions.empty()) return count;
  std::u32string written = Convert(rules.outputConversions, form);
  if (written != form && Convert(rules.inputConversions, written) == form) {
    (*spellings)[count++] = std::move(written);
  }
  return count;
}

bool EncodeForm(const CodePage& codePage, std::u32string_view form, std::string* bytes) {
  if (form.empty() || form.size() > kMaxWordBytes) return false;
  bytes->clear();
  for (const char32_t c : form) {
    const unsigned char b = codePage.FromUnicode(c);
    if (b == kSubstituteByte || b == 0) return false;
    bytes->push_back(static_cast<char>(b));
  }
  return true;
}

}  // namespace velk::hunspell
