// Build-time tool: writes the C++ source of the code pages a dictionary can be in, each byte's
// character taken from iconv and each letter's other case from the C library's Unicode case
// mappings, and the table of Unicode's simple case mappings that UTF-8 dictionaries use, from
// ICU's, so that no table is typed by hand.
//
// Usage: velk_code_page_generator CODE_PAGES.cpp CASES.cpp
#include <unicode/uchar.h>

#include <clocale>
#include <cstdio>
#include <cwctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_conversion.h"

namespace {

struct PageRecipe {
  const char* name;    // as iconv spells it, and as dictionary files name it
  bool turkishCasing;  // I/ı and İ/i pair, as Turkish and Azeri write them
};

// In the order a dictionary compiler tries them: Windows-1252 first (every dictionary that
// names no code page is in it), the other Windows pages by number, then ISO-8859-3
// (Esperanto, Maltese) and ISO-8859-16 (Romanian's ș and ț with the comma below, which
// Windows-1250 has only with a cedilla). The pages of other scripts come last, so that no
// list that an earlier page holds moves: Windows-1255 (Hebrew), Windows-1256 (Arabic,
// Persian, Urdu), Windows-874 (Thai, as TIS-620) and RK1048 (KZ-1048: Kazakh's Cyrillic).
//
// Windows-1254 is the Turkish page, and its dictionaries are Turkish (or Azeri) ones: there
// the pairs are Turkish, so that istanbul finds İstanbul and ırmak finds IRMAK. Unicode's
// default pairs would leave İ and ı with no other case at all. Every other page, ISO-8859-3
// included, keeps the default pairs: I/i, with İ and ı caseless.
constexpr PageRecipe kPages[] = {
    {"WINDOWS-1252", false}, {"WINDOWS-1250", false}, {"WINDOWS-1251", false},
    {"WINDOWS-1253", false}, {"WINDOWS-1254", true},  {"WINDOWS-1257", false},
    {"ISO-8859-3", false},   {"ISO-8859-16", false},  {"WINDOWS-1255", false},
    {"WINDOWS-1256", false}, {"WINDOWS-874", false},  {"RK1048", false},
};

// The character of a byte the code page leaves undefined, so that every byte still converts
// to a character and back: the C1 control of the same value for 0x80-0x9F (as Windows-1252's
// five undefined bytes always were), else the private-use character U+F700 + byte, which no
// code page here defines.
char32_t UndefinedByteCharacter(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? char32_t{byte} : 0xF700 + byte;
}

struct Byte {
  char32_t unicode;
  unsigned char lower, upper;
};

char32_t Lower(char32_t u, bool turkish) {
  if (turkish && u == U'I') return U'\u0131';
  if (turkish && u == U'\u0130') return U'i';
  return static_cast<char32_t>(std::towlower(static_cast<wint_t>(u)));
}

char32_t Upper(char32_t u, bool turkish) {
  if (turkish && u == U'i') return U'\u0130';
  if (turkish && u == U'\u0131') return U'I';
  return static_cast<char32_t>(std::towupper(static_cast<wint_t>(u)));
}

char32_t DecodeUtf32(const std::string& utf32) {
  char32_t u = 0;
  for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(utf32[k]);
  return u;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

bool Fail(const std::string& why) {
  std::fprintf(stderr, "velk_code_page_generator: %s\n", why.c_str());
  return false;
}

bool MakePage(const PageRecipe& recipe, std::vector<Byte>* bytes) {
  auto conversion = velk::TextConversion::Open(recipe.name, "UTF-32LE");
  if (!conversion) return Fail(std::string("iconv does not know ") + recipe.name);
  std::map<char32_t, int> byteOf;
  for (int b = 0; b < 256; ++b) {
    const char in = static_cast<char>(b);
    std::string out;
    std::size_t converted = 0;
    const bool defined =
        conversion->Convert({&in, 1}, &out, &converted) == velk::TextConversion::Result::kDone &&
        out.size() == 4;
    const char32_t u = defined ? DecodeUtf32(out) : UndefinedByteCharacter(b);
    if (!byteOf.emplace(u, b).second) {
      return Fail(std::string(recipe.name) + ": two bytes stand for " + Hex(u, 4));
    }
    bytes->push_back({u, static_cast<unsigned char>(b), static_cast<unsigned char>(b)});
  }
  // A byte has another case only when Unicode pairs the two characters both ways and the
  // page holds both: ß, µ and ƒ have none in Windows-1252, nor final ς in Windows-1253.
  for (int b = 0; b < 256; ++b) {
    const char32_t u = (*bytes)[b].unicode;
    const char32_t lower = Lower(u, recipe.turkishCasing);
    const auto found = byteOf.find(lower);
    if (lower == u || found == byteOf.end() || Upper(lower, recipe.turkishCasing) != u) continue;
    (*bytes)[b].lower = static_cast<unsigned char>(found->second);
    (*bytes)[found->second].upper = static_cast<unsigned char>(b);
  }
  return true;
}

// Writes text to path whole, then renames it into place, so that a failed run leaves no
// half-written source.
bool WriteSource(const std::string& text, const char* path) {
  const std::string temporary = std::string(path) + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file << text;
  file.close();
  if (!file || std::rename(temporary.c_str(), path) != 0) {
    return Fail(std::string("cannot write ") + path);
  }
  return true;
}

// The other case of every letter whose simple case mappings pair it with another both ways,
// as two-stage tables: blocks of 128 characters, each block with letters its own, the rest the
// first block, which has none.
std::string CaseTableSource(bool* ok) {
  constexpr UChar32 kEnd = 0x20000;  // every cased letter of Unicode lies below
  constexpr int kBlock = 128;
  std::vector<std::vector<std::pair<int, int>>> blocks(1, std::vector<std::pair<int, int>>(kBlock));
  std::vector<int> blockOf;
  for (UChar32 first = 0; first < kEnd; first += kBlock) {
    std::vector<std::pair<int, int>> block(kBlock);
    bool any = false;
    for (int k = 0; k < kBlock; ++k) {
      const UChar32 u = first + k;
      const UChar32 lower = u_tolower(u), upper = u_toupper(u);
      const int lowerDelta = lower != u && u_toupper(lower) == u ? lower - u : 0;
      const int upperDelta = upper != u && u_tolower(upper) == u ? upper - u : 0;
      block[k] = {lowerDelta, upperDelta};
      any = any || lowerDelta != 0 || upperDelta != 0;
    }
    if (!any) {
      blockOf.push_back(0);
      continue;
    }
    blockOf.push_back(static_cast<int>(blocks.size()));
    blocks.push_back(std::move(block));
  }
  for (UChar32 u = kEnd; u <= 0x10FFFF; ++u) {
    if (u_tolower(u) != u || u_toupper(u) != u) {
      *ok = Fail("a cased letter past U+1FFFF: " + Hex(static_cast<unsigned>(u), 4));
    }
  }
  std::ostringstream source;
  source
      << "// Generated at build time by platform/code_page_generator.cpp from ICU's simple case\n"
         "// mappings. Do not edit.\n"
         "#include \"platform/unicode_case_table.h\"\n\n"
         "namespace velk {\n\n"
         "const std::uint16_t kCaseBlockOf[kCaseBlocks] = {";
  for (std::size_t i = 0; i < blockOf.size(); ++i) {
    source << (i % 16 == 0 ? "\n    " : " ") << blockOf[i] << ",";
  }
  source << "\n};\n\nconst CaseDeltas kCaseDeltas[][kCaseBlockSize] = {\n";
  for (const auto& block : blocks) {
    source << "    {";
    for (int k = 0; k < kBlock; ++k) {
      source << (k % 8 == 0 ? "\n        " : " ") << "{" << block[k].first << ", "
             << block[k].second << "},";
    }
    source << "\n    },\n";
  }
  source << "};\n\n}  // namespace velk\n";
  return source.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Fail("usage: velk_code_page_generator CODE_PAGES.cpp CASES.cpp");
    return 2;
  }
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    Fail("the locale C.UTF-8, whose case mappings the letter cases come from, is missing");
    return 1;
  }
  std::ostringstream source;
  source << "// Generated at build time by platform/code_page_generator.cpp from iconv and the C\n"
            "// library's Unicode case mappings. Do not edit.\n"
            "#include \"velk/code_page.h\"\n\n"
            "namespace velk {\nnamespace {\n\n"
            "constexpr CodePage kCodePages[] = {\n";
  const auto write = [&source](const PageRecipe& recipe) {
    std::vector<Byte> bytes;
    if (!MakePage(recipe, &bytes)) return false;
    source << "    CodePage(\"" << recipe.name << "\", {{\n";
    for (int b = 0; b < 256; ++b) {
      source << (b % 4 == 0 ? "        " : " ") << "{" << Hex(bytes[b].unicode, 4) << ", "
             << Hex(bytes[b].lower, 2) << ", " << Hex(bytes[b].upper, 2) << "},"
             << (b % 4 == 3 ? "\n" : "");
    }
    source << "    }}),\n";
    return true;
  };
  for (const PageRecipe& recipe : kPages) {
    if (!write(recipe)) return 1;
  }
  // The same pages with I/i paired, for a file of another language in a Turkish-cased page.
  source << "};\n\nconstexpr CodePage kLatinCased[] = {\n";
  std::ostringstream variants;
  int variant = 0, index = 0;
  for (const PageRecipe& recipe : kPages) {
    if (recipe.turkishCasing) {
      if (!write({recipe.name, false})) return 1;
      variants << "  if (this == &kCodePages[" << index << "]) return &kLatinCased[" << variant++
               << "];\n";
    }
    ++index;
  }
  source << "};\n"
            "static_assert(kCodePages[0].name() == \"WINDOWS-1252\");\n\n"
            "}  // namespace\n\n"
            "const CodePage& CodePage::Windows1252() { return kCodePages[0]; }\n\n"
            "std::span<const CodePage> CodePage::Supported() { return kCodePages; }\n\n"
            "const CodePage* CodePage::LatinCased() const {\n"
         << variants.str()
         << "  return nullptr;\n"
            "}\n\n"
            "}  // namespace velk\n";
  bool ok = true;
  const std::string cases = CaseTableSource(&ok);
  return ok && WriteSource(source.str(), argv[1]) && WriteSource(cases, argv[2]) ? 0 : 1;
}
