#include "platform/unicode_case.h"

#include <algorithm>

#include "platform/unicode_case_table.h"

namespace velk {
namespace {

const CaseMapping* Find(char32_t u) {
  const CaseMapping* const end = kCaseMappings + kCaseMappingCount;
  const CaseMapping* found = std::lower_bound(
      kCaseMappings, end, u, [](const CaseMapping& m, char32_t key) { return m.character < key; });
  return found != end && found->character == u ? found : nullptr;
}

}  // namespace

char32_t SimpleLowerCase(char32_t u) {
  if (u < 0x80) return u >= 'A' && u <= 'Z' ? u + 0x20 : u;
  const CaseMapping* found = Find(u);
  return found ? found->lower : u;
}

char32_t SimpleUpperCase(char32_t u) {
  if (u < 0x80) return u >= 'a' && u <= 'z' ? u - 0x20 : u;
  const CaseMapping* found = Find(u);
  return found ? found->upper : u;
}

char32_t PairedLowerCase(char32_t u) {
  const char32_t lower = SimpleLowerCase(u);
  return SimpleUpperCase(lower) == u ? lower : u;
}

char32_t PairedUpperCase(char32_t u) {
  const char32_t upper = SimpleUpperCase(u);
  return SimpleLowerCase(upper) == u ? upper : u;
}

int CaseForms(char32_t u, char32_t forms[kMaxCaseForms]) {
  forms[0] = u;
  char32_t other = PairedLowerCase(u);
  if (other == u) other = PairedUpperCase(u);
  if (other == u) return 1;
  forms[1] = other;
  return 2;
}

}  // namespace velk
