// The interpreter's public entry points and its default options.
#include "shell/shell.h"

#include <cstdlib>

#include "dos/error.h"
#include "shell/line_parse.h"
#include "shell/session.h"

namespace jex::shell {

std::vector<std::filesystem::path> HostPath() {
  std::vector<std::filesystem::path> dirs;
  const char* path = std::getenv("PATH");
  if (!path) return dirs;
  std::string_view rest(path);
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    if (!dir.empty()) dirs.emplace_back(std::string(dir));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return dirs;
}

Options DefaultOptions() {
  Options options;
  options.path = HostPath();
  return options;
}

namespace {

// DOS ran out of memory a few copies of the interpreter down; so does this, long before
// commands nested without end (a program that runs itself by SHELL) use up the host's stack.
constexpr int kMaxCommandDepth = 5;

class Nesting {
 public:
  explicit Nesting(dos::Machine& m) : m_(m) {
    if (m_.command_depth >= kMaxCommandDepth) throw dos::Error(dos::kOutOfMemory);  // Out of memory
    ++m_.command_depth;
  }
  ~Nesting() { --m_.command_depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  dos::Machine& m_;
};

}  // namespace

int RunCommand(dos::Machine& machine, const std::string& command) {
  return RunCommand(machine, command, DefaultOptions());
}

int RunCommand(dos::Machine& machine, const std::string& command, const Options& options) {
  if (TrimBlanks(command).empty()) return RunInteractive(machine, options);
  Nesting nesting(machine);
  Session session(machine, options);
  return session.run_line(command);
}

int RunInteractive(dos::Machine& machine) { return RunInteractive(machine, DefaultOptions()); }

int RunInteractive(dos::Machine& machine, const Options& options) {
  Nesting nesting(machine);
  Session session(machine, options);
  return session.run_interactive();
}

int RunBatchFile(dos::Machine& machine, const std::filesystem::path& file) {
  return RunBatchFile(machine, file, DefaultOptions());
}

int RunBatchFile(dos::Machine& machine, const std::filesystem::path& file, const Options& options) {
  Session session(machine, options);
  return session.run_batch(file);
}

}  // namespace jex::shell
