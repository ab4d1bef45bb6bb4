// The ispell pipe (ispell -a) that editors speak to a spell checker: a banner, then for each
// line of text one answer per word and a blank line; lines that begin with a command
// character manage the session instead.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/unicode_library.h"
#include "textcheck/watched_dictionary.h"
#include "velk/offered_corrections.h"
#include "velk/spelling.h"
#include "velk/text_words.h"

namespace velk::cli {

// The first line of the pipe, which clients read to learn what they talk to.
std::string IspellBanner();

// The text a session answers: pieces of lines, as they come.
class IspellInput {
 public:
  virtual ~IspellInput() = default;
  // The next piece of a line, valid until the next call; *startsLine tells whether it begins
  // one. False at the input's end, on a read error and once the user interrupted.
  virtual bool NextPiece(std::string_view* piece, bool* startsLine) = 0;
  // Whether the line of the last piece goes on in the next one.
  virtual bool LineGoesOn() const = 0;
  // Whether the next line is here already, so that the answer before it can wait.
  virtual bool LineReady() const = 0;
};

// Where a session's answers and messages go.
class IspellOutput {
 public:
  virtual ~IspellOutput() = default;
  // Gathers text of the answers.
  virtual void Write(std::string_view text) = 0;
  // Sends what is gathered to the client.
  virtual void Send() = 0;
  // Whether the session is to end: the answers could not be sent, or the user interrupted.
  virtual bool Stopped() const = 0;
  // A problem the user should know of (a word that cannot be added, a save that failed).
  virtual void Complain(const std::string& message) = 0;
  // A line of news beside the answers ("# dictionary reloaded: PATH"), for where it cannot
  // be taken for one.
  virtual void Remark(const std::string& line) = 0;
};

class IspellSession {
 public:
  // Where '#' saves the personal list: path (none when empty), in a folder that the save
  // creates when createFolder.
  struct PersonalList {
    std::string path;
    bool createFolder;
  };
  // stop ends a search for corrections.
  IspellSession(WatchedDictionary& dictionary, PersonalWords& personal, PersonalList list,
                std::stop_token stop, IspellOutput& out);

  // Answers each line of input (-a), sending each answer.
  void Pipe(IspellInput& input);
  // Lists the unknown words of input, one per line, each time they occur (-l).
  void List(IspellInput& input);

  // Whether the session stopped because its dictionary changed and no longer opens (said
  // on standard error).
  bool lost() const { return lost_; }
  // Whether a '#' failed to save (each failure is said on standard error at once).
  bool saveFailed() const { return saveFailed_; }

 private:
  // Handles a command line; false when the line is text to check.
  bool Command(std::string_view line);
  // Adds word for the session or (forList) to the list too, or says why it cannot.
  void Add(std::string_view word, bool forList);
  void Save();
  // The answers for the words of one piece of text, from the dictionary as it is now.
  void Answer(std::string_view piece, bool list);
  // The answers for found_, into answer_.
  void Compose(bool list);
  // The speller and corrections of the dictionary as it is now.
  void Attach();
  // After the dictionary was opened anew: Attach, and say so.
  void Reloaded();
  // Ends the session: its dictionary changed and cannot be read, which it says.
  void Lose(const Error& error);

  WatchedDictionary& dictionary_;
  PersonalWords& personal_;
  PersonalList list_;
  std::stop_token stop_;
  std::optional<Speller> speller_;
  std::optional<Corrections> corrections_;
  IspellOutput& out_;
  bool lost_ = false;
  bool saveFailed_ = false;
  std::string answer_;  // the answer being composed
  UnicodeLibrary unicode_;
  TextWords words_;
  bool terse_ = false;
  std::string escaped_;  // a line after '^', with the '^' as a blank
  std::vector<TextWord> found_;
  std::vector<TextWord> unknown_;
};

}  // namespace velk::cli
