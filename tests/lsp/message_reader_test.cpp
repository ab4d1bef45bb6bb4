// LSP's framing on input: messages across read blocks, header forms, and broken input.
#include "lsp/message_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace velk::lsp {
namespace {

struct Read {
  std::vector<std::string> bodies;
  std::string error;
};

Read ReadAll(const std::string& input) {
  test::TempDir dir;
  const std::string path = (dir.path() / "input").string();
  std::ofstream(path, std::ios::binary) << input;
  const int fd = open(path.c_str(), O_RDONLY);
  MessageReader reader(fd);
  Read read;
  for (std::string body; reader.Next(&body);) read.bodies.push_back(body);
  read.error = reader.error();
  close(fd);
  return read;
}

std::string Frame(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(MessageReaderTest, ReadsWholeMessages) {
  // Bodies larger than a read block, so headers and bodies straddle block ends.
  const std::string large(100000, 'x'), larger(200001, 'y');
  const Read read = ReadAll(Frame("{}") + Frame(large) + Frame("a") + Frame(larger) +
                            "content-length:3\r\nContent-Type: application/json\r\n\r\nabc");
  EXPECT_EQ(read.bodies, (std::vector<std::string>{"{}", large, "a", larger, "abc"}));
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(ReadAll("").error, "");  // the end of input between messages is no error
}

TEST(MessageReaderTest, BrokenInputIsSaid) {
  struct Case {
    std::string input, error;
  };
  const Case cases[] = {
      {"Content-Type: x\r\n\r\n{}", "a message without Content-Length"},
      {"Content-Length: ten\r\n\r\n", "a bad Content-Length: ten"},
      {"Content-Length: 999999999999\r\n\r\n",
       "a message of 999999999999 bytes, more than 256 MiB"},
      {"Content-Length: 5\r\n\r\nab", "the input ends inside a message"},
      {"Content-Length: 5\r\n", "the input ends inside a message's header"},
      {std::string(5000, 'h'), "a header line longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    const Read read = ReadAll(Frame("{}") + c.input);
    EXPECT_EQ(read.bodies, std::vector<std::string>{"{}"}) << c.input.substr(0, 40);
    EXPECT_EQ(read.error, c.error) << c.input.substr(0, 40);
  }
}

}  // namespace
}  // namespace velk::lsp
