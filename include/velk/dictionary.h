// A dictionary: a packed trie of 32-bit cells, read in place and never written.
//
// File: magic, cell count N, root base, then N cells; all little-endian 32-bit words. A file
// whose words are in another code page than Windows-1252, or that says its language, has a
// block after the cells that names them and checks its own bytes.
// Opening maps the file and attaches its image; no cell is read at open, so opening is O(1)
// whatever the size of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "velk/code_page.h"

namespace velk {

struct DictionaryLabels;

// An open dictionary. Move-only; it owns its file mapping (released by the destructor) or
// views an image in memory that the caller keeps alive. Immutable once open: its const
// operations, and every query on it, are safe from any number of threads at once.
// A default-constructed Dictionary, and one moved from, holds no word; every query on it finds
// nothing.
class Dictionary {
 public:
  Dictionary();
  ~Dictionary();
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;

  // Maps the file at path (UTF-8) and attaches it. Returns the dictionary, or nothing with
  // the reason in *reason ("cannot open: No such file or directory", "not a dictionary",
  // "truncated: header says N cells, file holds M", "bad code-page block: cut short: ...",
  // "bad code-page block: its bytes do not match its own check (the file is damaged)")
  // having released whatever it obtained.
  static std::optional<Dictionary> Open(const std::string& path, std::string* reason);

  // Views the image at data without copying it. REQUIRES: data 4-byte aligned and alive,
  // unchanged, as long as the dictionary. Returns nothing with the reason when the image is
  // not a whole dictionary (as Open).
  static std::optional<Dictionary> Attach(const void* data, std::size_t size, std::string* reason);

  // True while the file is as it was opened (always, for an image in memory); false with
  // the reason ("changed on disk since it was loaded") when another program has written to
  // it or cut it short since. Its cells may then be wrong; pages cut off read as free cells,
  // so queries still end and stay in bounds. Check after a query to know whether to trust it.
  bool Unchanged(std::string* reason) const;

  // The cells, their number and the root node's base (NO_NODE in an empty dictionary).
  const std::uint32_t* cells() const { return cells_; }
  std::uint32_t cellCount() const { return cellCount_; }
  std::uint32_t rootBase() const { return rootBase_; }

  // The code page of the dictionary's words: the one its file's code-page block names, or
  // Windows-1252 for a file without one.
  const CodePage& codePage() const { return *codePage_; }

  // The CRC-32 of header and cells that the file's code-page block records, for a tool to check
  // (opening reads no cell); nothing for a file without the block.
  std::optional<std::uint32_t> recordedChecksum() const { return recordedChecksum_; }

  // The language of the dictionary's words as its file says it: a BCP 47 tag ("ru", "pt-BR")
  // and its English name in UTF-8 ("Russian"); both empty for a file that says none. They view
  // the dictionary's image and live as long as it.
  std::string_view languageTag() const { return languageTag_; }
  std::string_view languageName() const { return languageName_; }

 private:
  struct Owned;
  friend const DictionaryLabels& LabelsOf(const Dictionary& dictionary);

  const std::uint32_t* cells_ = nullptr;
  std::uint32_t cellCount_ = 0;
  std::uint32_t rootBase_;
  const CodePage* codePage_;
  std::optional<std::uint32_t> recordedChecksum_;
  std::string_view languageTag_;
  std::string_view languageName_;
  std::unique_ptr<Owned> owned_;  // the mapping and what is found lazily; null when empty
};

// True when the file at path starts with the dictionary magic and a nonzero cell count (two
// ordinary 4-byte reads; nothing else is examined): a quick test before a real open.
bool ValidateDictionaryFile(const std::string& path);

}  // namespace velk
