// velk-lsp's latency on a 10,000-line document: a typed letter (one incremental change, its
// rescan and the diagnostics of the whole document published), and the first check at open.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "lsp/server.h"

namespace {

using nlohmann::json;

constexpr std::size_t kLines = 10000;
constexpr const char* kUri = "file:///bench/long.txt";

// 10,000 lines of the GPL, every tenth with a misspelt word.
std::string LongDocument() {
  std::ifstream gpl("/usr/share/common-licenses/GPL-3");
  std::vector<std::string> source;
  for (std::string line; std::getline(gpl, line);) source.push_back(line);
  if (source.empty()) source.push_back("The licenses for most software are designed to take away");
  std::string text;
  for (std::size_t i = 0; i < kLines; ++i) {
    text += source[i % source.size()];
    if (i % 10 == 0) text += " recieve";
    text += '\n';
  }
  return text;
}

std::string Message(const std::string& method, json params, int id = 0) {
  json message = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
  if (id != 0) message["id"] = id;
  return message.dump();
}

// A server with the long document open; sent counts what it publishes.
struct OpenServer {
  std::size_t sent = 0;
  velk::lsp::Server server{[this](const std::string& body) { sent += body.size(); }};

  OpenServer() {
    server.Handle(
        Message("initialize",
                {{"capabilities", json::object()},
                 {"initializationOptions", {{"dictionary", VELK_DICT_DIR "/english.bin"}}}},
                1));
    server.Handle(Message("initialized", json::object()));
  }
  void Open(const std::string& text) {
    server.Handle(
        Message("textDocument/didOpen",
                {{"textDocument",
                  {{"uri", kUri}, {"languageId", "plaintext"}, {"version", 1}, {"text", text}}}}));
  }
};

std::string Change(int version, std::size_t line, std::size_t from, std::size_t to,
                   const std::string& text) {
  const json range = {{"start", {{"line", line}, {"character", from}}},
                      {"end", {{"line", line}, {"character", to}}}};
  return Message("textDocument/didChange",
                 {{"textDocument", {{"uri", kUri}, {"version", version}}},
                  {"contentChanges", {{{"range", range}, {"text", text}}}}});
}

void BM_LspTypedLetter10000Lines(benchmark::State& state) {
  OpenServer open;
  open.Open(LongDocument());
  // A letter typed into a word in the middle, then taken back: the document stays as it was.
  const std::string type = Change(2, kLines / 2, 3, 3, "x");
  const std::string undo = Change(3, kLines / 2, 3, 4, "");
  const std::size_t scannedBefore = open.server.document(kUri)->linesScanned();
  const std::size_t sentBefore = open.sent;
  bool typed = false;
  for (auto _ : state) {
    open.server.Handle(typed ? undo : type);
    typed = !typed;
  }
  state.counters["lines_rescanned_per_change"] = benchmark::Counter(
      static_cast<double>(open.server.document(kUri)->linesScanned() - scannedBefore),
      benchmark::Counter::kAvgIterations);
  state.counters["published_bytes_per_change"] = benchmark::Counter(
      static_cast<double>(open.sent - sentBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LspTypedLetter10000Lines)->Unit(benchmark::kMillisecond);

void BM_LspOpen10000Lines(benchmark::State& state) {
  OpenServer open;
  const std::string text = LongDocument();
  for (auto _ : state) open.Open(text);
}
BENCHMARK(BM_LspOpen10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
