// Fuzz target: velk-lsp's reader of messages and its protocol on arbitrary input, as a broken
// client could send it, with a dictionary that may be replaced between messages. The reader
// ends; every message the server sends is a JSON-RPC object; each request gets exactly one
// answer, and anything else none but the error of a message that is no JSON object.
//
// Input: byte 0 the mode (bit 0: after each message the dictionary is replaced by the other
// one, written over in place or renamed over it in turn), then the bytes on standard input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_require.h"
#include "lsp/message_reader.h"
#include "lsp/server.h"

namespace velk::fuzz {
namespace {

using json = nlohmann::json;

constexpr std::size_t kMaxMessages = 64;

// The server's world: a folder that is its only dictionary folder and its home (for the
// personal list that the add-word command saves), with one English dictionary of two
// versions in two sizes; removed when the process ends.
class World {
 public:
  World()
      : versions_{BuiltImage({"cat", "dog", "the", "well", "known"}, CodePage::Windows1252(),
                             {"en", "English"}),
                  BuiltImage({"kot", "pies", "the", "las",
                              "\xB3\xF3"
                              "d\x9F"},
                             *CodePage::Named("WINDOWS-1250"), {"en", "English"})} {
    char folder[] = "/tmp/velk-fuzz-lsp-XXXXXX";
    Require(::mkdtemp(folder) != nullptr, "a folder for the server");
    folder_ = folder;
    ::setenv("VELK_DICTIONARY_DIR", folder, 1);
    ::setenv("HOME", folder, 1);
    ::setenv("XDG_DATA_HOME", folder, 1);
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    ::unsetenv("VELK_DICTIONARY");
  }
  ~World() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string dictionary() const { return (folder_ / "english.bin").string(); }

  // Puts version which at the dictionary's path: written over in place, or renamed over it.
  void Replace(int which, bool inPlace) const {
    ReplaceFile(dictionary(), ImageBytes(versions_[which]), inPlace);
  }

 private:
  std::vector<std::uint32_t> versions_[2];
  std::filesystem::path folder_;
};

const World& TheWorld() {
  static const World world;
  return world;
}

// How many answers handling body must send: one for a request or for what is no JSON
// object, none for a notification or a client's answer.
std::size_t AnswersDue(const std::string& body) {
  const json message = json::parse(body, nullptr, false);
  if (!message.is_object()) return 1;
  const auto method = message.find("method");
  if (method == message.end() || !method->is_string()) return 0;
  return message.contains("id") ? 1 : 0;
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  using fuzz::json;
  if (size < 1 || size > 1 << 16) return 0;
  const bool replaced = (data[0] & 1) != 0;
  const fuzz::World& world = fuzz::TheWorld();
  world.Replace(0, false);
  std::size_t answers = 0;
  lsp::Server server([&](const std::string& sent) {
    const json message = json::parse(sent, nullptr, false);
    fuzz::Require(message.is_object() && message.value("jsonrpc", "") == "2.0",
                  "every message sent is a JSON-RPC object");
    if (!message.contains("method")) {
      fuzz::Require(message.contains("id"), "an answer names its request");
      ++answers;
    }
  });
  const int fd =
      fuzz::MemoryFile(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  lsp::MessageReader input(fd);
  std::string body;
  for (std::size_t i = 0; i < fuzz::kMaxMessages && !server.exitStatus() && input.Next(&body);
       ++i) {
    fuzz::Require(body.size() <= lsp::kMaxMessageBytes, "a message is never over the limit");
    answers = 0;
    server.Handle(body);
    fuzz::Require(server.exitStatus() != 2, "a dictionary replaced by a whole one is never lost");
    fuzz::Require(answers == fuzz::AnswersDue(body), "each request gets exactly one answer");
    if (replaced) world.Replace(static_cast<int>((i + 1) % 2), i % 4 < 2);
  }
  ::close(fd);
  return 0;
}
