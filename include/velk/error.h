// Errors as a code to branch on, beside a message to show.
#pragma once

#include <string>

namespace velk {

enum class ErrorCode {
  kNone,                 // no error
  kCannotOpen,           // the file cannot be opened, read or mapped
  kNotADictionary,       // no dictionary magic, or an empty trie
  kTruncated,            // the file is shorter than its header says
  kBadCodePageBlock,     // the code-page block is cut short, garbled or damaged
  kUnknownBlockVersion,  // the code-page block is of a version this program does not know
  kUnknownCodePage,      // a code page this program does not hold
  kUnknownEncoding,      // an input encoding iconv does not know
  kInvalidText,          // a word list that is not text of its encoding
  kInvalidWord,          // a word a dictionary cannot hold (length, NUL, a character)
  kInvalidLanguage,      // a language tag or name a dictionary cannot record
  kTooLarge,             // the words do not fit the file format
  kChangedOnDisk,        // the file was written or cut short since it was opened
  kNoSuchDictionary,     // no installed dictionary has that name or language
  kDamagedHeader,        // the header disagrees with the code-page block
};

// What went wrong: code for a program, message for a person (it names the value at fault
// and the reason; a caller adds the file's name when it knows one).
struct Error {
  ErrorCode code = ErrorCode::kNone;
  std::string message;
};

}  // namespace velk
