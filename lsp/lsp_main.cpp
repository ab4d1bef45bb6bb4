// velk-lsp: a language server (LSP over standard input and output) that checks the spelling
// of plain text, Markdown and the comments and strings of program text with Velk.

#include <unistd.h>

#include <string>
#include <vector>

#include "cli_support/cli_support.h"
#include "cli_support/options.h"
#include "cli_support/usage.h"
#include "lsp/message_reader.h"
#include "lsp/server.h"
#include "velk/version.h"

namespace {

using namespace velk::cli;

constexpr OptionSpec kStdioOption = {0, "stdio", "",
                                     "speak over standard input and output (the only way)"};
constexpr OptionSpec kOptions[] = {kStdioOption, kHelpOption, kVersionOption};

std::string Help() {
  std::string text =
      "Usage: velk-lsp [--stdio]\n"
      "A language server: editors start it and speak LSP to it over standard input and\n"
      "output. It publishes the unknown words of plain text, Markdown and the comments\n"
      "and strings of C, C++, Python, shell and their kin as diagnostics, and offers\n"
      "their corrections as quick fixes. The client's settings (initializationOptions or\n"
      "the \"velk\" section: \"language\", \"dictionary\") choose the dictionary; without\n"
      "them, velk-cli's choice. Exit 0 after shutdown and exit, else 1; 2 on trouble.\n"
      "\n";
  for (const OptionSpec& option : kOptions) text += OptionLines(option);
  return text;
}

int Run(const std::vector<std::string>& args, Output& out) {
  ParsedOptions options;
  if (const auto status = ParseProgramOptions(args, kOptions, Help(), out, &options)) {
    return *status;
  }
  if (options.Has(kVersionOption)) {
    out.Append(std::string("velk-lsp (Velk) ") + velk::kVersionString);
    out.EndLine();
    return kExitSuccess;
  }
  if (!options.operands.empty()) return UsageError("", "no operand is taken");
  velk::lsp::Server server([&out](const std::string& body) {
    out.Append("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    out.Append(body);
    out.Flush();
  });
  velk::lsp::MessageReader input(STDIN_FILENO);
  std::string body;
  while (!server.exitStatus() && out.error() == 0 && input.Next(&body)) server.Handle(body);
  if (!input.error().empty()) return Trouble(input.error());
  // Input that ends without exit: the client is gone, as after exit without shutdown.
  return server.exitStatus().value_or(1);
}

}  // namespace

int main(int argc, char** argv) { return velk::cli::RunProgram(argc, argv, Run); }
