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
#include <string>
#include <string_view>

#include "lsp/document.h"
#include "textcheck/language_checker.h"

namespace velk::lsp {

// The command of the code action that adds a word to the personal list.
inline constexpr std::string_view kAddWordCommand = "velk.addToPersonalList";

class Server {
 public:
  using Send = std::function<void(const std::string&)>;
  explicit Server(Send send);

  // Handles one message: a request, a notification or a response to a request of ours.
  void Handle(std::string_view message);
  // After the exit notification: the status to exit with (0 when shutdown came first).
  std::optional<int> exitStatus() const { return exitStatus_; }

  const Document* document(const std::string& uri) const;

 private:
  using json = nlohmann::json;
  struct Settings {
    std::string language;    // a language tag or locale name ("pl", "en_GB")
    std::string dictionary;  // a dictionary's path or file name, ahead of the language
  };

  void Request(const json& id, const std::string& method, const json& params);
  void Notification(const std::string& method, const json& params);
  void Response(const json& message);

  json Initialize(const json& params);
  json CodeActions(const json& params);
  json ExecuteCommand(const json& params);
  void Open(const json& params);
  void Change(const json& params);
  void Configure(const json& settings);
  // Asks the client for the "velk" section of its configuration, when it answers such asks.
  void RequestConfiguration();

  // Opens the dictionary that settings_ name, else the one velk-cli would use; on failure
  // keeps the one open and tells the user.
  void ChooseDictionary();
  void Publish(const std::string& uri);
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
};

}  // namespace velk::lsp
