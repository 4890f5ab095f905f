// Starting the user's editor: the program name comes from the environment, the file is
// one argument of an argument vector (never a shell command line).
#include "qbasic/tools/editor_launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "dos/machine.h"

namespace qbasic::tools {

int EditFile(dos::Machine& m, const std::filesystem::path& file) {
  if (dynamic_cast<dos::HeadlessMachine*>(&m)) {
    m.record("edit " + file.string());
    return 0;
  }
  // The editor gets the terminal in the shell's modes; the screen is redrawn after it.
  int status = 0;
  bool started = true;
  m.lend_terminal([&] { status = StartEditor(file, &started); });
  if (!started) {
    // Without this the command would seem to do nothing at all.
    m.screen.print("Cannot start the editor " + EditorCommand());
    m.screen.newline();
  }
  return status;
}

std::string EditorCommand() {
  for (const char* var : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "vi";
}

int StartEditor(const std::filesystem::path& file, bool* started) {
  if (started) *started = true;
  std::string editor = EditorCommand();
  // "$EDITOR" may carry options ("emacs -nw"): its words, then the file.
  std::vector<std::string> words;
  for (size_t i = 0; i < editor.size();) {
    size_t j = editor.find(' ', i);
    if (j == std::string::npos) j = editor.size();
    if (j > i) words.push_back(editor.substr(i, j - i));
    i = j + 1;
  }
  words.push_back(file.string());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // A close-on-exec pipe tells a failed exec from an editor that ends with 127 itself.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) < 0) report[0] = report[1] = -1;
  pid_t pid = ::fork();
  if (pid < 0) {
    if (report[0] >= 0) ::close(report[0]), ::close(report[1]);
    if (started) *started = false;
    return 127;
  }
  if (pid == 0) {
    // Ctrl-C and Ctrl-\ are the editor's, even when the caller waits through them.
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    ::execvp(argv[0], argv.data());
    if (report[1] >= 0) {
      char failed = 1;
      (void)!::write(report[1], &failed, 1);
    }
    ::_exit(127);
  }
  bool exec_failed = false;
  if (report[0] >= 0) {
    ::close(report[1]);
    char failed = 0;
    ssize_t n;
    while ((n = ::read(report[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    exec_failed = n == 1;
    ::close(report[0]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 1;
  }
  if (exec_failed) {
    if (started) *started = false;
    return 127;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace qbasic::tools
