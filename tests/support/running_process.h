// A program started without waiting for it, so that a test can signal it while it runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace velk::test {

// Where a RunningProcess's standard output goes.
enum class StandardOutput {
  kKept,       // to a file, read when the process ends
  kDiscarded,  // to /dev/null, for a run that prints without end
  kUnread,     // to a pipe that the test holds open and never reads: writes block once it is full
};

class RunningProcess {
 public:
  // Starts argv (argv[0] is the path) with the extra environment entries ("NAME=value"); its
  // standard input is empty, its standard error goes to a file read when it ends.
  RunningProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 StandardOutput output = StandardOutput::kKept);
  ~RunningProcess();  // kills and reaps the process if it still runs
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  // True once the process has a handler for signal; false if it ends or timeout passes first.
  bool WaitUntilCatching(int signal, std::chrono::milliseconds timeout);
  // True once the process has had cpuTime of processor time (a measure of work done, the
  // same on a slow machine); false if it ends or timeout passes first.
  bool WaitUntilWorked(std::chrono::milliseconds cpuTime, std::chrono::milliseconds timeout);
  // True once the pipe of StandardOutput::kUnread is full, so that the process's next write
  // blocks; false if it ends or timeout passes first.
  bool WaitUntilOutputBlocks(std::chrono::milliseconds timeout);
  void Send(int signal);
  // Waits for the end (killing the process once timeout has passed) and returns its status
  // and output. exitedNormally tells an exit status of 130 from death by SIGINT; peakKb, when
  // given, gets the most resident memory the process held, in KiB.
  ProcessResult Wait(std::chrono::milliseconds timeout, bool* exitedNormally,
                     long* peakKb = nullptr);

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  int unread_ = -1;  // the read end of the kUnread pipe
};

// A program that the test talks to line by line through pipes, as a coprocess.
class Coprocess {
 public:
  Coprocess(const std::vector<std::string>& argv, const std::vector<std::string>& env);
  ~Coprocess();  // kills and reaps the process if it still runs
  Coprocess(const Coprocess&) = delete;
  Coprocess& operator=(const Coprocess&) = delete;

  void WriteLine(const std::string& line);
  // What the process has written once bytes bytes have come, or what came before timeout.
  std::string Read(std::size_t bytes, std::chrono::milliseconds timeout);
  // Closes its standard input and waits for the end; its exit status, -1 after timeout.
  int Close(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  int in_ = -1;   // its standard input
  int out_ = -1;  // its standard output
};

}  // namespace velk::test
