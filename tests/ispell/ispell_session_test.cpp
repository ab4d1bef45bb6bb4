// The ispell session as a library: it reads and writes only through the input and output it
// is given, so that a program other than velk-ispell can run it on any channel.
#include "textcheck/ispell_session.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_support.h"

namespace velk::cli {
namespace {

// Whole lines, one piece each.
class LinesInput final : public IspellInput {
 public:
  explicit LinesInput(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool NextPiece(std::string_view* piece, bool* startsLine) override {
    if (next_ == lines_.size()) return false;
    *piece = lines_[next_++];
    *startsLine = true;
    return true;
  }
  bool LineGoesOn() const override { return false; }
  bool LineReady() const override { return next_ < lines_.size(); }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Keeps what was sent, each send apart, and the messages; stops after stopAfter sends.
class RecordingOutput final : public IspellOutput {
 public:
  explicit RecordingOutput(int stopAfter = -1) : stopAfter_(stopAfter) {}
  void Write(std::string_view text) override { gathered_ += text; }
  void Send() override {
    if (!gathered_.empty()) sends.push_back(gathered_);
    gathered_.clear();
  }
  bool Stopped() const override {
    return stopAfter_ >= 0 && static_cast<int>(sends.size()) >= stopAfter_;
  }
  void Complain(const std::string& message) override { complaints.push_back(message); }
  void Remark(const std::string& line) override { remarks.push_back(line); }

  std::vector<std::string> sends;
  std::vector<std::string> complaints;
  std::vector<std::string> remarks;

 private:
  int stopAfter_;
  std::string gathered_;
};

class IspellSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string list = dir_.Write("words.txt", "cat\ndog\nthe\n").string();
    path_ = (dir_.path() / "words.bin").string();
    ASSERT_EQ(test::RunCli({"build", "-o", path_, list}).exitCode, 0);
    Error error;
    std::optional<Dictionary> dictionary = Dictionary::Open(path_, &error);
    ASSERT_TRUE(dictionary) << error.message;
    watched_.emplace(std::move(*dictionary), path_);
  }

  test::TempDir dir_;
  std::string path_;
  std::optional<WatchedDictionary> watched_;
};

TEST_F(IspellSessionTest, AnswersAndProblemsGoWhereTheProgramSays) {
  PersonalWords personal(watched_->dictionary().codePage());
  RecordingOutput out;
  IspellSession session(*watched_, personal, {"", false}, {}, out);
  LinesInput input({"the cat", "*\xFF", "dgo"});
  session.Pipe(input);
  // The banner goes out at once; the answers wait while the next line is there already.
  ASSERT_EQ(out.sends.size(), 2u);
  EXPECT_EQ(out.sends[0], IspellBanner() + "\n");
  EXPECT_EQ(out.sends[1].substr(0, 6), "*\n*\n\n&");
  EXPECT_NE(out.sends[1].find("& dgo 1 0: dog\n\n"), std::string::npos) << out.sends[1];
  ASSERT_EQ(out.complaints.size(), 1u);
  EXPECT_NE(out.complaints[0].find("cannot add a word"), std::string::npos) << out.complaints[0];
  EXPECT_TRUE(out.remarks.empty());
  EXPECT_FALSE(session.lost());
}

TEST_F(IspellSessionTest, AStoppedOutputEndsTheSession) {
  PersonalWords personal(watched_->dictionary().codePage());
  RecordingOutput out(1);  // stopped once the banner is sent
  IspellSession session(*watched_, personal, {"", false}, {}, out);
  LinesInput input({"dgo", "cat"});
  session.Pipe(input);
  ASSERT_EQ(out.sends.size(), 1u);
  EXPECT_EQ(out.sends[0], IspellBanner() + "\n");
}

}  // namespace
}  // namespace velk::cli
