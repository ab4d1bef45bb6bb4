#include "textcheck/ispell_session.h"

#include "velk/corrections.h"
#include "velk/personal_list.h"
#include "velk/version.h"

namespace velk::cli {
namespace {

// A word in lower case, for '&' (add to the personal list in lower case).
std::string LowerCase(const UnicodeLibrary& unicode, std::string_view utf8) {
  const std::optional<std::u16string> text = unicode.Utf16Of(utf8);
  if (!text) return std::string(utf8);
  const auto units = static_cast<int32_t>(text->size());
  std::u16string lower(text->size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t lowerUnits = unicode.toLower(lower.data(), units, text->data(), units, "", &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {  // İ lowers to i and a combining dot
    status = U_ZERO_ERROR;
    lower.resize(static_cast<std::size_t>(lowerUnits));
    lowerUnits = unicode.toLower(lower.data(), lowerUnits, text->data(), units, "", &status);
  }
  if (U_FAILURE(status)) return std::string(utf8);
  lower.resize(static_cast<std::size_t>(lowerUnits));
  return unicode.Utf8Of(lower).value_or(std::string(utf8));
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
                             PersonalList list, std::stop_token stop, IspellOutput& out)
    : dictionary_(dictionary),
      personal_(personal),
      list_(std::move(list)),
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

void IspellSession::Reloaded() {
  Attach();
  out_.Remark("# dictionary reloaded: " + dictionary_.path());
}

void IspellSession::Lose(const Error& error) {
  out_.Complain(dictionary_.LostMessage(error));
  lost_ = true;
}

void IspellSession::Pipe(IspellInput& input) {
  out_.Write(IspellBanner() + '\n');
  out_.Send();
  std::string_view piece;
  bool startsLine = false, checking = false;
  while (!out_.Stopped() && !lost_ && input.NextPiece(&piece, &startsLine)) {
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
    if (input.LineGoesOn()) continue;
    out_.Write("\n");  // the blank line that ends the answer
    // The client waits for the answer before it sends more, unless it has sent more already.
    if (!input.LineReady()) out_.Send();
  }
  out_.Send();
}

void IspellSession::List(IspellInput& input) {
  std::string_view piece;
  bool startsLine = false;
  while (!out_.Stopped() && !lost_ && input.NextPiece(&piece, &startsLine)) {
    if (startsLine) words_.StartLine();
    Answer(piece, true);
  }
}

bool IspellSession::Command(std::string_view line) {
  if (line.empty()) return false;
  const std::string_view word = Trimmed(line.substr(1));
  switch (line[0]) {
    case '*':  // add to the personal list
      Add(word, true);
      return true;
    case '&':  // add to the personal list, in lower case
      Add(LowerCase(unicode_, word), true);
      return true;
    case '@':  // accept for this session
      Add(word, false);
      return true;
    case '#':  // save the personal list
      Save();
      return true;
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

void IspellSession::Add(std::string_view word, bool forList) {
  if (word.empty()) return;
  if (const std::string problem = PersonalWordProblem(word); !problem.empty()) {
    out_.Complain("cannot add a word: " + problem);
    return;
  }
  personal_.Add(word, forList);
}

void IspellSession::Save() {
  std::string error;
  if (list_.path.empty()) {
    if (personal_.unsaved().empty()) return;
    error = "no personal word list to save to: HOME is unset and the account has no home folder";
  } else if (SavePersonalList(list_.path, list_.createFolder, &personal_, &error)) {
    return;
  }
  out_.Complain(error + "; the words stay for this session");
  saveFailed_ = true;
}

void IspellSession::Answer(std::string_view piece, bool list) {
  words_.Split(piece, &found_);
  Error error;
  const auto compose = [&] {
    answer_.clear();
    Compose(list);
  };
  const auto reloaded = [this] { Reloaded(); };
  if (!dictionary_.Answer(compose, reloaded, &error)) return Lose(error);
  out_.Write(answer_);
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
