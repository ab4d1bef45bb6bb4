#include "lsp/server.h"

#include <cstdlib>
#include <utility>

#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/remembered_dictionary.h"
#include "velk/corrections.h"
#include "velk/dictionary_lookup.h"
#include "velk/version.h"

namespace velk::lsp {
namespace {

using json = nlohmann::json;

// JSON-RPC's and LSP's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestFailed = -32803;

// LSP's message types and diagnostic severities.
constexpr int kMessageError = 1;
constexpr int kMessageInfo = 3;
constexpr int kSeverityInformation = 3;

constexpr std::string_view kSource = "velk";
constexpr std::string_view kUnknownWordCode = "unknown-word";

// Text that is not UTF-8 (a client's bad byte) is sent with U+FFFD, never refused.
std::string Dumped(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json PositionJson(std::size_t line, std::size_t character) {
  return {{"line", line}, {"character", character}};
}

json RangeJson(std::size_t line, const UnknownWord& word) {
  return {{"start", PositionJson(line, word.start)}, {"end", PositionJson(line, word.end)}};
}

json DiagnosticJson(std::size_t line, const UnknownWord& word) {
  return {{"range", RangeJson(line, word)},
          {"severity", kSeverityInformation},
          {"source", kSource},
          {"code", kUnknownWordCode},
          {"message", "Unknown word: " + word.word}};
}

Position PositionOf(const json& position) {
  return {position.at("line").get<std::size_t>(), position.at("character").get<std::size_t>()};
}

Range RangeOf(const json& range) {
  return {PositionOf(range.at("start")), PositionOf(range.at("end"))};
}

// Whether word on line touches range (both in the same units).
bool Touches(const Range& range, std::size_t line, const UnknownWord& word) {
  if (line < range.start.line || line > range.end.line) return false;
  if (line == range.start.line && word.end < range.start.character) return false;
  if (line == range.end.line && word.start > range.end.character) return false;
  return true;
}

std::string StringSetting(const json& settings, const char* key) {
  const auto found = settings.find(key);
  return found != settings.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

Server::Server(Send send) : send_(std::move(send)) {}

const Document* Server::document(const std::string& uri) const {
  const auto found = documents_.find(uri);
  return found == documents_.end() ? nullptr : &found->second.document;
}

void Server::Handle(std::string_view text) {
  Dispatch(text);
  std::vector<std::string> answers;
  const auto compose = [&] { answers = Answers(); };
  const auto reloaded = [this] { Reloaded(); };
  std::string error;
  if (!checker_) {
    compose();
  } else if (!checker_->Answer(compose, reloaded, &error)) {
    answers.clear();
    ShowMessage(kMessageError, "velk-lsp: " + error);
    if (codeAction_) ReplyError(codeAction_->id, kRequestFailed, error);
    cli::Trouble(error);
    exitStatus_ = cli::kExitTrouble;
  }
  for (const std::string& message : outbox_) send_(message);
  for (const std::string& message : answers) send_(message);
  outbox_.clear();
  publish_.clear();
  codeAction_.reset();
}

std::vector<std::string> Server::Answers() const {
  std::vector<std::string> answers;
  for (const std::string& uri : publish_) answers.push_back(Diagnostics(uri));
  if (codeAction_) {
    answers.push_back(Dumped(
        json{{"jsonrpc", "2.0"}, {"id", codeAction_->id}, {"result", CodeActions(*codeAction_)}}));
  }
  return answers;
}

void Server::Reloaded() {
  for (auto& [uri, open] : documents_) open.document.Rescan(checker_.get());
  PublishAll();
  ShowMessage(kMessageInfo, "velk-lsp: dictionary reloaded: " + checker_->path());
}

void Server::PublishAll() {
  for (const auto& [uri, open] : documents_) publish_.insert(uri);
}

void Server::Dispatch(std::string_view text) {
  json message;
  try {
    message = json::parse(text);
  } catch (const json::exception& e) {
    ReplyError(nullptr, kParseError, e.what());
    return;
  }
  if (!message.is_object()) {
    ReplyError(nullptr, kInvalidRequest, "a message is a JSON object");
    return;
  }
  const auto method = message.find("method");
  const json id = message.value("id", json());
  const json params = message.value("params", json::object());
  if (method == message.end() || !method->is_string()) {
    if (!id.is_null()) Response(message);
    return;
  }
  try {
    if (message.contains("id")) {
      Request(id, method->get<std::string>(), params);
    } else {
      Notification(method->get<std::string>(), params);
    }
  } catch (const json::exception& e) {
    if (message.contains("id")) ReplyError(id, kInvalidParams, e.what());
  }
}

void Server::Request(const json& id, const std::string& method, const json& params) {
  if (method == "initialize") {
    Reply(id, Initialize(params));
  } else if (!initialized_) {
    ReplyError(id, kServerNotInitialized, "initialize comes first");
  } else if (shutDown_) {
    ReplyError(id, kInvalidRequest, "the server is shut down");
  } else if (method == "shutdown") {
    shutDown_ = true;
    Reply(id, nullptr);
  } else if (method == "textDocument/codeAction") {
    codeAction_ = {id, params.at("textDocument").at("uri").get<std::string>(),
                   RangeOf(params.at("range"))};
  } else if (method == "workspace/executeCommand") {
    Reply(id, ExecuteCommand(params));
  } else {
    ReplyError(id, kMethodNotFound, "no method " + method);
  }
}

void Server::Notification(const std::string& method, const json& params) {
  if (method == "exit") {
    exitStatus_ = shutDown_ ? 0 : 1;
  } else if (!initialized_ || shutDown_) {
    return;
  } else if (method == "initialized") {
    RequestConfiguration();
  } else if (method == "textDocument/didOpen") {
    Open(params);
  } else if (method == "textDocument/didChange") {
    Change(params);
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    documents_.erase(uri);
    outbox_.push_back(Dumped(json{{"jsonrpc", "2.0"},
                                  {"method", "textDocument/publishDiagnostics"},
                                  {"params", {{"uri", uri}, {"diagnostics", json::array()}}}}));
  } else if (method == "workspace/didChangeConfiguration") {
    // Settings pushed, or (null) a sign to ask for them.
    const json settings = params.value("settings", json());
    if (settings.is_object()) Configure(settings);
    if (settings.is_null()) RequestConfiguration();
  }
}

void Server::RequestConfiguration() {
  if (!pullsConfiguration_) return;
  outbox_.push_back(Dumped(json{{"jsonrpc", "2.0"},
                                {"id", nextRequestId_++},
                                {"method", "workspace/configuration"},
                                {"params", {{"items", json::array({{{"section", kSource}}})}}}}));
}

void Server::Response(const json& message) {
  // The only request we send is workspace/configuration: its answer holds our settings.
  const auto result = message.find("result");
  if (result != message.end() && result->is_array() && !result->empty() &&
      result->front().is_object()) {
    Configure(result->front());
  }
}

json Server::Initialize(const json& params) {
  initialized_ = true;
  const json capabilities = params.value("capabilities", json::object());
  const json encodings =
      capabilities.value("general", json::object()).value("positionEncodings", json::array());
  for (const json& each : encodings) {
    if (each == "utf-8") encoding_ = PositionEncoding::kUtf8;
  }
  pullsConfiguration_ =
      capabilities.value("workspace", json::object()).value("configuration", false);
  const json options = params.value("initializationOptions", json());
  if (options.is_object()) {
    settings_ = {StringSetting(options, "language"), StringSetting(options, "dictionary")};
  }
  ChooseDictionary();
  return {{"capabilities",
           {{"positionEncoding", encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
            {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
            {"executeCommandProvider", {{"commands", {kAddWordCommand}}}}}},
          {"serverInfo", {{"name", "velk-lsp"}, {"version", kVersionString}}}};
}

void Server::Configure(const json& settings) {
  const json& mine = settings.contains(kSource) ? settings.at(kSource) : settings;
  if (!mine.is_object()) return;
  // What the settings name replaces what initializationOptions named; the rest stays.
  Settings wanted = settings_;
  if (mine.contains("language")) wanted.language = StringSetting(mine, "language");
  if (mine.contains("dictionary")) wanted.dictionary = StringSetting(mine, "dictionary");
  if (wanted.language == settings_.language && wanted.dictionary == settings_.dictionary) return;
  settings_ = std::move(wanted);
  ChooseDictionary();
  for (auto& [uri, open] : documents_) open.document.Rescan(checker_.get());
  PublishAll();
}

void Server::ChooseDictionary() {
  std::string error;
  std::unique_ptr<cli::LanguageChecker> checker;
  const std::vector<std::string> folders = DictionaryFolders();
  const std::string& name =
      settings_.dictionary.empty() ? settings_.language : settings_.dictionary;
  Error found;
  if (!name.empty()) {
    const std::optional<std::string> path = FindDictionary(name, folders, &found);
    if (path) checker = cli::LanguageChecker::Open(*path, &error, cli::Note);
    if (!path) error = found.message;
  } else if (const char* named = std::getenv("VELK_DICTIONARY");
             (named != nullptr && *named) || !cli::FindRememberedDictionary().path.empty()) {
    // As velk-cli chooses it; it says what went wrong on standard error.
    std::optional<cli::ChosenDictionary> chosen = cli::OpenChosenDictionary(cli::ParsedOptions{});
    if (chosen) {
      checker = cli::LanguageChecker::Create(std::move(chosen->dictionary), chosen->path, &error,
                                             cli::Note);
    }
    if (!chosen) error = "no dictionary could be opened (see the server's log)";
  } else if (const std::optional<DefaultChoice> fallback = DefaultDictionary(folders, &found)) {
    checker = cli::LanguageChecker::Open(fallback->path, &error, cli::Note);
  } else {
    error = found.message;
  }
  if (!checker) {
    ShowMessage(kMessageError, "velk-lsp: " + error);
    return;
  }
  checker_ = std::move(checker);
  ShowMessage(kMessageInfo, "velk-lsp: checking with " + checker_->path());
}

void Server::Open(const json& params) {
  const json& item = params.at("textDocument");
  const std::string uri = item.at("uri").get<std::string>();
  const Syntax syntax = SyntaxOf(item.value("languageId", ""));
  documents_.erase(uri);
  documents_.emplace(uri, OpenDocument{Document(item.at("text").get<std::string>(), syntax,
                                                encoding_, checker_.get()),
                                       item.value("version", json())});
  publish_.insert(uri);
}

void Server::Change(const json& params) {
  const json& item = params.at("textDocument");
  const auto found = documents_.find(item.at("uri").get<std::string>());
  if (found == documents_.end()) return;
  for (const json& change : params.at("contentChanges")) {
    const std::string text = change.at("text").get<std::string>();
    if (change.contains("range")) {
      found->second.document.Change(RangeOf(change.at("range")), text);
    } else {
      found->second.document.Replace(text);
    }
  }
  found->second.version = item.value("version", json());
  publish_.insert(found->first);
}

std::string Server::Diagnostics(const std::string& uri) const {
  const OpenDocument& open = documents_.at(uri);
  // Written by hand: a long document's diagnostics go out after every change.
  std::string message = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics",)";
  message += R"("params":{"uri":)" + Dumped(uri);
  if (!open.version.is_null()) message += R"(,"version":)" + Dumped(open.version);
  message += R"(,"diagnostics":[)";
  bool first = true;
  const Document& document = open.document;
  for (std::size_t line = 0; line < document.lineCount(); ++line) {
    for (const UnknownWord& word : document.unknownWords(line)) {
      if (!first) message += ',';
      first = false;
      message += Dumped(DiagnosticJson(line, word));
    }
  }
  message += "]}}";
  return message;
}

json Server::CodeActions(const CodeActionRequest& request) const {
  json actions = json::array();
  const auto found = documents_.find(request.uri);
  if (found == documents_.end() || !checker_) return actions;
  const std::string& uri = found->first;
  const Document& document = found->second.document;
  const Range& range = request.range;
  for (std::size_t line = range.start.line; line <= range.end.line && line < document.lineCount();
       ++line) {
    for (const UnknownWord& word : document.unknownWords(line)) {
      if (!Touches(range, line, word)) continue;
      const json diagnostic = DiagnosticJson(line, word);
      bool best = true;
      for (const std::string& correction : checker_->CorrectionsFor(word.word)) {
        json edit = {{"range", RangeJson(line, word)}, {"newText", correction}};
        actions.push_back({{"title", "Replace with '" + correction + "'"},
                           {"kind", "quickfix"},
                           {"diagnostics", {diagnostic}},
                           {"isPreferred", best},
                           {"edit", {{"changes", {{uri, {edit}}}}}}});
        best = false;
      }
      const std::string title = "Add '" + word.word + "' to the personal list";
      actions.push_back(
          {{"title", title},
           {"kind", "quickfix"},
           {"diagnostics", {diagnostic}},
           {"command",
            {{"title", title}, {"command", kAddWordCommand}, {"arguments", {word.word}}}}});
    }
  }
  return actions;
}

json Server::ExecuteCommand(const json& params) {
  if (params.at("command") != kAddWordCommand || !checker_) return nullptr;
  const json& arguments = params.at("arguments");
  std::string error;
  for (const json& word : arguments) {
    if (!checker_->AddToPersonal(word.get<std::string>(), &error)) {
      ShowMessage(kMessageError, "velk-lsp: " + error);
      return nullptr;
    }
  }
  for (auto& [uri, open] : documents_) open.document.Rescan(checker_.get());
  PublishAll();
  return nullptr;
}

void Server::ShowMessage(int type, const std::string& text) {
  outbox_.push_back(Dumped(json{{"jsonrpc", "2.0"},
                                {"method", "window/logMessage"},
                                {"params", {{"type", type}, {"message", text}}}}));
  if (type == kMessageError) {
    outbox_.push_back(Dumped(json{{"jsonrpc", "2.0"},
                                  {"method", "window/showMessage"},
                                  {"params", {{"type", type}, {"message", text}}}}));
  }
}

void Server::Reply(const json& id, json result) {
  outbox_.push_back(Dumped(json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}));
}

void Server::ReplyError(const json& id, int code, const std::string& message) {
  outbox_.push_back(Dumped(
      json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}}));
}

}  // namespace velk::lsp
