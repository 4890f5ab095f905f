// jexsh, the command interpreter on the terminal: "jexsh /C command" runs one command,
// "jexsh" alone shows the C:\...> prompt until EXIT. Returns the last program's status.
#include <cstdio>
#include <exception>
#include <string>

#include "shell/shell.h"
#include "shell/terminal_machine.h"

int main(int argc, char** argv) {
  std::string command;
  bool one_command = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!one_command && (arg == "/C" || arg == "/c")) {
      one_command = true;
      continue;
    }
    if (!one_command) continue;
    if (!command.empty()) command += ' ';
    command += arg;
  }
  int status = 1;
  try {
    jex::shell::Options options = jex::shell::DefaultOptions();
    auto machine = jex::shell::MakeShellTerminalMachine(argc, argv, options);
    status = one_command ? jex::shell::RunCommand(*machine, command, options) : jex::shell::RunInteractive(*machine, options);
    machine->present();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jexsh: %s\n", e.what());
    return 1;
  }
  return status;
}
