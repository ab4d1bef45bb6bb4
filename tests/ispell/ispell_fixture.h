// velk-ispell run as a process with a small dictionary and a private home folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace velk {

namespace fs = std::filesystem;

inline const std::string kBanner =
    "@(#) International Ispell Version 3.2.06 (but really Velk 1.2)\n";

class IspellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string list =
        dir_.Write("words.txt", "cat\ndog\nthe\nnaïve\ncafé\nParis\nwell\nknown\n").string();
    dict_ = (dir_.path() / "words.bin").string();
    ASSERT_EQ(test::RunCli({"build", "-o", dict_, list}).exitCode, 0);
    env_ = {"HOME=" + dir_.path().string(), "XDG_DATA_HOME=" + (dir_.path() / "data").string(),
            "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(), "VELK_DICTIONARY="};
  }
  test::ProcessResult Ispell(std::vector<std::string> args, const std::string& in) {
    args.insert(args.begin(), VELK_ISPELL_PATH);
    return test::RunProcess(args, in, env_);
  }
  std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::TempDir dir_;
  std::string dict_;
  std::vector<std::string> env_;
};

}  // namespace velk
