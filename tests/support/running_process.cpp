#include "tests/support/running_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace velk::test {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The signals a process catches, from the SigCgt line of /proc/PID/status (Linux).
unsigned long long CaughtSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) return std::strtoull(line.c_str() + 7, nullptr, 16);
  }
  return 0;
}

// The most a child may write to a file (its standard output included).
constexpr rlim_t kMostOutputBytes = rlim_t{4} << 30;

// This process's environment with the entries of extra added or replacing those of their name.
std::vector<char*> Environment(const std::vector<std::string>& extra) {
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const auto& x : extra) replaced = replaced || x.rfind(name, 0) == 0;
    if (!replaced) envp.push_back(*e);
  }
  for (const auto& x : extra) envp.push_back(const_cast<char*>(x.c_str()));
  envp.push_back(nullptr);
  return envp;
}

// True when the process has ended (it stays a zombie for Wait to reap).
bool Ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace

RunningProcess::RunningProcess(const std::vector<std::string>& argv,
                               const std::vector<std::string>& env, StandardOutput output) {
  // Everything the child needs is made before the fork, which then only duplicates and execs.
  const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  int out = -1;
  if (output == StandardOutput::kUnread) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) unread_ = ends[0], out = ends[1];
  } else {
    out = output == StandardOutput::kDiscarded
              ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
              : ::open((dir_.path() / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  }
  const int err = ::open((dir_.path() / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp = Environment(env);
  // A child that a failing test does not stop writes to its file until this limit, not
  // until the disk is full.
  const rlimit fileSize{kMostOutputBytes, kMostOutputBytes};
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  for (const int fd : {in, out, err}) ::close(fd);
}

RunningProcess::~RunningProcess() {
  if (unread_ >= 0) ::close(unread_);
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

bool RunningProcess::WaitUntilCatching(int signal, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  const unsigned long long bit = 1ull << (signal - 1);
  while (std::chrono::steady_clock::now() < deadline) {
    if (Ended(pid_)) return false;
    if (CaughtSignals(pid_) & bit) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool RunningProcess::WaitUntilWorked(std::chrono::milliseconds cpuTime,
                                     std::chrono::milliseconds timeout) {
  clockid_t clock;
  if (::clock_getcpuclockid(pid_, &clock) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Ended(pid_)) return false;
    timespec used{};
    if (::clock_gettime(clock, &used) != 0) return false;
    if (std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec) >= cpuTime) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool RunningProcess::WaitUntilOutputBlocks(std::chrono::milliseconds timeout) {
  const int capacity = ::fcntl(unread_, F_GETPIPE_SZ);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (capacity > 0 && std::chrono::steady_clock::now() < deadline) {
    if (Ended(pid_)) return false;
    int held = 0;
    if (::ioctl(unread_, FIONREAD, &held) != 0) return false;
    if (held >= capacity) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void RunningProcess::Send(int signal) { ::kill(pid_, signal); }

ProcessResult RunningProcess::Wait(std::chrono::milliseconds timeout, bool* exitedNormally,
                                   long* peakKb) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  rusage usage{};
  while (::wait4(pid_, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::wait4(pid_, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  pid_ = -1;
  if (peakKb != nullptr) *peakKb = usage.ru_maxrss;
  ProcessResult result;
  *exitedNormally = WIFEXITED(status);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadWhole(dir_.path() / "out");
  result.err = ReadWhole(dir_.path() / "err");
  return result;
}

Coprocess::Coprocess(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  int toChild[2], fromChild[2];
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp = Environment(env);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
}

Coprocess::~Coprocess() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

void Coprocess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string Coprocess::Read(std::size_t bytes, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string got;
  while (got.size() < bytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready = {out_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, std::min(sizeof buffer, bytes - got.size()));
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

int Coprocess::Close(std::chrono::milliseconds timeout) {
  ::close(in_);
  in_ = -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace velk::test
