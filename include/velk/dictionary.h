// A dictionary: a compiled word list, read in place and never written. Opening maps the file
// and checks its header; nothing else is read at open, so opening is O(1) whatever the size of
// the file.
//
// The guard against files cut short: another program may cut short a file that a Dictionary
// has mapped, and reading a page past the file's new end then raises SIGBUS. The first Open of
// a file installs a SIGBUS handler for the whole process (sigaction with SA_SIGINFO |
// SA_ONSTACK), and it stays installed. On a fault in an open dictionary's mapping it puts zero
// pages in place of the lost ones: the search reads on, ends, and Unchanged() then says that
// the file changed. Any other SIGBUS goes to the action that was installed before that first
// Open: its handler is called, a sent SIGBUS that was ignored stays ignored, and otherwise
// the default action ends the process, as it would without Velk.
//
// A program that installs a SIGBUS handler of its own after the first Open replaces the
// guard; its handler first calls HandleDictionaryFault(info) and returns when that is true.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "velk/code_page.h"
#include "velk/error.h"
#include "velk/export.h"

namespace velk {

// The longest word a dictionary holds, and the longest query a search takes, in bytes.
inline constexpr int kMaxWordBytes = 255;

// An open dictionary. Move-only; it owns its file mapping (released by the destructor) or
// views an image in memory that the caller keeps alive. Immutable once open: its const
// operations, and every query on it, are safe from any number of threads at once.
// A default-constructed Dictionary, and one moved from, holds no word; every query on it finds
// nothing.
class VELK_EXPORT Dictionary {
 public:
  Dictionary();
  ~Dictionary();
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;

  // Maps the file at path (UTF-8) and attaches it. Returns the dictionary, or nothing with
  // the error in *error (when given), having released whatever it obtained: kCannotOpen
  // ("cannot open: No such file or directory"), kNotADictionary ("not a dictionary"),
  // kTruncated (the file is shorter than its header says), or an error of the code-page
  // block (kBadCodePageBlock "bad code-page block: cut short: ...", "bad code-page block: its
  // bytes do not match its own check (the file is damaged)"; kUnknownBlockVersion;
  // kUnknownCodePage), or kDamagedHeader ("damaged header: ...") when the file's first bytes
  // disagree with the block.
  static std::optional<Dictionary> Open(const std::string& path, Error* error);

  // Views the image at data without copying it. REQUIRES: data 4-byte aligned and alive,
  // unchanged, as long as the dictionary. Returns nothing with the error when the image is
  // not a whole dictionary (as Open).
  static std::optional<Dictionary> Attach(const void* data, std::size_t size, Error* error);

  // True while the file is as it was opened (always, for an image in memory); false with
  // kChangedOnDisk ("changed on disk since it was loaded") when another program has written
  // to it or cut it short since. Its words may then be wrong, but queries still end and stay
  // in bounds. Check after a query to know whether to trust it.
  bool Unchanged(Error* error) const;

  // True while path (the one it was opened from) still names the file it was opened from, as
  // it was opened: Unchanged, and not replaced by another file (a rename over it, as
  // velk-cli build does) nor removed. A program that runs for hours checks this before each
  // answer and opens the file anew when it is false. Three system calls, no read.
  bool StillAt(const std::string& path) const;

  // The code page of the dictionary's words: the one its file's code-page block names, or
  // Windows-1252 for a file without one.
  const CodePage& codePage() const;

  // The CRC-32 of the file's header and trie that its code-page block records, for a tool to
  // check (opening reads neither); nothing for a file without the block.
  std::optional<std::uint32_t> recordedChecksum() const;

  // The language of the dictionary's words as its file says it: a BCP 47 tag ("ru", "pt-BR")
  // and its English name in UTF-8 ("Russian"); both empty for a file that says none. They view
  // the dictionary's image and live as long as it.
  std::string_view languageTag() const;
  std::string_view languageName() const;

 private:
  struct State;
  friend struct DictionaryAccess;  // the engine's own view of the state

  std::unique_ptr<State> state_;  // null when the dictionary holds no word
};

// True when the file at path starts with the dictionary magic and a nonzero size (two
// ordinary 4-byte reads; nothing else is examined): a quick test before a real open.
VELK_EXPORT bool StartsLikeDictionaryFile(const std::string& path);

// For a SIGBUS handler of the program's own (see the top of this file); async-signal-safe.
// When info (the handler's siginfo_t) describes a read of an open dictionary's mapping past the
// end of its file, puts zero pages there, records the loss and returns true: the handler then
// returns, and the read runs again. Otherwise returns false and does nothing: the fault is the
// program's.
VELK_EXPORT bool HandleDictionaryFault(const siginfo_t* info);

}  // namespace velk
