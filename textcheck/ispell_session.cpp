#include "textcheck/ispell_session.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <cstdio>

#include "cli_support/cli_support.h"
#include "cli_support/interrupt.h"
#include "platform/file_kind.h"
#include "velk/corrections.h"
#include "velk/version.h"

namespace velk::cli {
namespace {

// A word in lower case, for '&' (add to the personal list in lower case).
std::string LowerCase(std::string_view utf8) {
  std::string lower;
  icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(lower);
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::string IspellBanner() {
  return std::string("@(#) International Ispell Version 3.2.06 (but really Velk ") +
         kVersionString + ")";
}

IspellSession::IspellSession(WatchedDictionary& dictionary, PersonalWords& personal,
                             std::string personalPath, std::stop_token stop, Output& out)
    : dictionary_(dictionary),
      personal_(personal),
      personalPath_(std::move(personalPath)),
      stop_(std::move(stop)),
      out_(out),
      words_(true) {
  Attach();
}

void IspellSession::Attach() {
  const Dictionary& dictionary = dictionary_.dictionary();
  personal_.UseCodePage(dictionary.codePage());
  speller_.emplace(dictionary, CaseMode::kProseCase, personal_);
  corrections_.emplace(dictionary, kDefaultCorrectionCount, stop_);
}

bool IspellSession::Current() {
  Error error;
  switch (dictionary_.Check(&error)) {
    case WatchedDictionary::State::kSame:
      return true;
    case WatchedDictionary::State::kReloaded:
      Attach();
      // A client that reads standard error with the answers (Emacs does) would take the
      // line for an answer: it is said only where it stands apart.
      if (!SameOpenFile(STDOUT_FILENO, STDERR_FILENO)) {
        std::fprintf(stderr, "# dictionary reloaded: %s\n", dictionary_.path().c_str());
      }
      return true;
    case WatchedDictionary::State::kLost:
      break;
  }
  Lose(error.message);
  return false;
}

void IspellSession::Lose(const std::string& why) {
  Trouble(dictionary_.path() + ": changed, and no longer opens: " + why);
  lost_ = true;
}

void IspellSession::Pipe(LineReader& input) {
  out_.Append(IspellBanner());
  out_.EndLine();
  out_.Flush();
  std::string_view piece;
  bool startsLine = false, checking = false;
  while (!InterruptStop::Interrupted() && out_.error() == 0 && !lost_ &&
         input.NextPiece(&piece, &startsLine)) {
    if (startsLine) {
      words_.StartLine();
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      checking = !Command(piece);
      if (!checking) continue;
      if (!piece.empty() && piece[0] == '^') {
        escaped_.assign(piece);
        escaped_[0] = ' ';
        piece = escaped_;
      }
    } else if (!checking) {
      continue;
    }
    Answer(piece, false);
    if (lost_) break;
    if (input.lineGoesOn()) continue;
    out_.EndLine();  // the blank line that ends the answer
    // The client waits for the answer before it sends more, unless it has sent more already.
    if (!input.lineReady()) out_.Flush();
  }
  out_.Flush();
}

void IspellSession::List(LineReader& input) {
  std::string_view piece;
  bool startsLine = false;
  while (!InterruptStop::Interrupted() && out_.error() == 0 && !lost_ &&
         input.NextPiece(&piece, &startsLine)) {
    if (startsLine) words_.StartLine();
    Answer(piece, true);
  }
}

bool IspellSession::Command(std::string_view line) {
  if (line.empty()) return false;
  const std::string_view word = Trimmed(line.substr(1));
  switch (line[0]) {
    case '*':  // add to the personal list
      if (!word.empty()) personal_.Add(word, false);
      return true;
    case '&':  // add to the personal list, in lower case
      if (!word.empty()) personal_.Add(LowerCase(word), false);
      return true;
    case '@':  // accept for this session
      if (!word.empty()) personal_.Add(word, true);
      return true;
    case '#': {  // save the personal list
      std::string error;
      if (!personal_.Save(personalPath_, &error)) Trouble(error);
      return true;
    }
    case '!':  // terse: nothing for a known word
      terse_ = true;
      return true;
    case '%':
      terse_ = false;
      return true;
    case '+':  // TeX mode on and off, and the formatter's name: nothing changes here
    case '-':
    case '~':
      return true;
    default:
      return false;
  }
}

void IspellSession::Answer(std::string_view piece, bool list) {
  words_.Split(piece, &found_);
  // Composed until it comes from a dictionary that did not change meanwhile.
  for (int round = 1;; ++round) {
    if (!Current()) return;
    answer_.clear();
    Compose(list);
    if (dictionary_.Unchanged()) break;
    if (round == kMaxRounds) return Lose("the file keeps changing");
  }
  out_.Append(answer_);
}

void IspellSession::Compose(bool list) {
  for (const TextWord& word : found_) {
    speller_->UnknownParts(word, &unknown_);
    if (unknown_.empty()) {
      if (!list && !terse_) answer_ += "*\n";
      continue;
    }
    for (const TextWord& part : unknown_) {
      if (list) {
        answer_.append(part.text) += '\n';
        continue;
      }
      const std::vector<std::string>& offered = corrections_->For(part.text);
      const std::string place = std::to_string(part.offset);
      if (offered.empty()) {
        answer_.append("# ").append(part.text).append(" ").append(place);
      } else {
        answer_.append("& ").append(part.text).append(" ");
        answer_.append(std::to_string(offered.size())).append(" ").append(place).append(":");
        for (std::size_t i = 0; i < offered.size(); ++i) {
          answer_.append(i == 0 ? " " : ", ").append(offered[i]);
        }
      }
      answer_ += '\n';
    }
  }
}

}  // namespace velk::cli
