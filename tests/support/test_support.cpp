#include "tests/support/test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "builder/dictionary_builder.h"
#include "engine/cell.h"
#include "velk/code_page.h"
#include "velk/search.h"

extern char** environ;

namespace velk::test {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("velk-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& bytes) const {
  const auto file = path_ / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::vector<std::uint32_t> ImageOfWords(const std::vector<std::string>& words) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  EXPECT_TRUE(BuildDictionaryImage(words, &image, &stats, &error)) << error.message;
  return image;
}

std::vector<std::uint32_t> ImageOfCells(std::uint32_t rootBase,
                                        const std::vector<std::uint32_t>& cells) {
  std::vector<std::uint32_t> image = {kDictionaryMagic, static_cast<std::uint32_t>(cells.size()),
                                      rootBase};
  image.insert(image.end(), cells.begin(), cells.end());
  return image;
}

Dictionary AttachImage(const std::vector<std::uint32_t>& image) {
  Error reason;
  std::optional<Dictionary> dictionary =
      Dictionary::Attach(image.data(), image.size() * 4, &reason);
  EXPECT_TRUE(dictionary) << reason.message;
  return dictionary ? std::move(*dictionary) : Dictionary();
}

Dictionary OpenFile(const std::string& path) {
  Error reason;
  std::optional<Dictionary> dictionary = Dictionary::Open(path, &reason);
  EXPECT_TRUE(dictionary) << path << ": " << reason.message;
  return dictionary ? std::move(*dictionary) : Dictionary();
}

std::string ImageBytes(const std::vector<std::uint32_t>& image) {
  return std::string(reinterpret_cast<const char*>(image.data()), image.size() * 4);
}

std::vector<std::string> SystemWordList(const std::string& name) {
  std::ifstream in("/usr/share/dict/" + name);
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    bool lossless = false;
    std::string word = CodePage::Windows1252().FromUtf8(line, &lossless);
    if (lossless && word.size() <= 255) words.push_back(std::move(word));
  }
  return words;
}

const CompiledWordList& CompiledSystemWordList(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, CompiledWordList> compiled;  // nodes stay where they are
  const std::lock_guard<std::mutex> lock(mutex);
  const auto [it, fresh] = compiled.try_emplace(name);
  if (fresh) {
    const std::vector<std::string> words = SystemWordList(name);
    const std::set<std::string> distinct(words.begin(), words.end());
    it->second.words.assign(distinct.begin(), distinct.end());
    if (!distinct.empty()) it->second.image = ImageOfWords(it->second.words);
  }
  return it->second;
}

std::string Printable(const std::string& bytes) {
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(ch);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

namespace {

// Drains both pipes while feeding stdin, so no side blocks on a full pipe.
void Pump(int inFd, const std::string& input, int outFd, int errFd, ProcessResult* r) {
  size_t written = 0;
  if (input.empty()) {
    ::close(inFd);
    inFd = -1;
  }
  char buf[65536];
  while (outFd >= 0 || errFd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (outFd >= 0) fds[n++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[n++] = {errFd, POLLIN, 0};
    if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
    if (::poll(fds, n, -1) < 0) continue;
    for (int k = 0; k < n; ++k) {
      if (fds[k].revents == 0) continue;
      if (fds[k].fd == inFd) {
        const ssize_t w = ::write(inFd, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<size_t>(w);
        if (w < 0 || written == input.size()) {
          ::close(inFd);
          inFd = -1;
        }
        continue;
      }
      const ssize_t got = ::read(fds[k].fd, buf, sizeof buf);
      std::string& sink = fds[k].fd == outFd ? r->out : r->err;
      if (got > 0) {
        sink.append(buf, static_cast<size_t>(got));
      } else {
        ::close(fds[k].fd);
        (fds[k].fd == outFd ? outFd : errFd) = -1;
      }
    }
  }
  if (inFd >= 0) ::close(inFd);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& stdinText,
                         const std::vector<std::string>& env) {
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ProcessResult r;
  ::signal(SIGPIPE, SIG_IGN);
  Pump(in[1], stdinText, out[0], err[0], &r);
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

ProcessResult RunCli(const std::vector<std::string>& args, const std::string& stdinText,
                     const std::vector<std::string>& env) {
  std::vector<std::string> argv = {VELK_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProcess(argv, stdinText, env);
}

}  // namespace velk::test
