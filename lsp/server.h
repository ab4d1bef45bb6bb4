// velk-lsp's protocol: LSP 3.17's lifecycle, text synchronisation (incremental), diagnostics
// of unknown words, code actions with the corrections and a command that adds a word to the
// personal list. It reads whole messages and hands whole messages to send; the framing is
// main's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/document.h"
#include "textcheck/language_checker.h"

namespace velk::lsp {

// The command of the code action that adds a word to the personal list.
inline constexpr std::string_view kAddWordCommand = "velk.addToPersonalList";

class Server {
 public:
  using Send = std::function<void(const std::string&)>;
  explicit Server(Send send);

  // Handles one message: a request, a notification or a response to a request of ours. What
  // it answers from the dictionary comes from the file as it is now: when the file changed or
  // was replaced, every open document is checked again with it, and their diagnostics go out.
  void Handle(std::string_view message);
  // After the exit notification: the status to exit with (0 when shutdown came first); 2
  // after the dictionary changed and no longer opens.
  std::optional<int> exitStatus() const { return exitStatus_; }

  const Document* document(const std::string& uri) const;

 private:
  using json = nlohmann::json;
  struct Settings {
    std::string language;    // a language tag or locale name ("pl", "en_GB")
    std::string dictionary;  // a dictionary's path or file name, ahead of the language
  };

  // A codeAction request to answer once the message is handled.
  struct CodeActionRequest {
    json id;
    std::string uri;
    Range range;
  };

  // Handles message, putting what it sends in outbox_ and what it answers from the dictionary
  // in publish_ and codeAction_.
  void Dispatch(std::string_view message);
  // The answers from the dictionary, in order.
  std::vector<std::string> Answers() const;
  // After the dictionary was opened anew: every document is checked again, and said.
  void Reloaded();
  void Request(const json& id, const std::string& method, const json& params);
  void Notification(const std::string& method, const json& params);
  void Response(const json& message);

  json Initialize(const json& params);
  json CodeActions(const CodeActionRequest& request) const;
  json ExecuteCommand(const json& params);
  void Open(const json& params);
  void Change(const json& params);
  void Configure(const json& settings);
  // Asks the client for the "velk" section of its configuration, when it answers such asks.
  void RequestConfiguration();

  // Opens the dictionary that settings_ name, else the one velk-cli would use; on failure
  // keeps the one open and tells the user.
  void ChooseDictionary();
  // The diagnostics of the open document uri.
  std::string Diagnostics(const std::string& uri) const;
  // Every open document is to be published.
  void PublishAll();
  void ShowMessage(int type, const std::string& text);
  void Reply(const json& id, json result);
  void ReplyError(const json& id, int code, const std::string& message);

  Send send_;
  bool initialized_ = false;
  bool shutDown_ = false;
  std::optional<int> exitStatus_;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  bool pullsConfiguration_ = false;  // the client answers workspace/configuration
  int nextRequestId_ = 1;
  Settings settings_;
  std::unique_ptr<cli::LanguageChecker> checker_;
  struct OpenDocument {
    Document document;
    json version;
  };
  std::map<std::string, OpenDocument> documents_;  // by URI
  // While a message is handled: the messages it sends, in order, and the answers that read the
  // dictionary, made last: the documents whose diagnostics are due, a codeAction's reply.
  std::vector<std::string> outbox_;
  std::set<std::string> publish_;
  std::optional<CodeActionRequest> codeAction_;
};

}  // namespace velk::lsp
