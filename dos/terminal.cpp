// The terminal machine and main() of every suite program: builds the machine over a curses
// session, runs the program, follows a hand-over by execv of the next program file, and
// reports an untrapped error as the run time does.
#include "dos/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos/error_messages.h"
#include "dos/host_services.h"
#include "dos/terminal_services.h"

namespace dos {

namespace {

class TerminalMachine : public Machine {
 public:
  TerminalMachine(std::shared_ptr<TerminalSession> session, std::filesystem::path cwd,
                  std::filesystem::path program_dir)
      : Machine(MakeServices(session, cwd, program_dir), cwd, program_dir), session_(session) {
    session_->attach(screen);
    environment = HostEnvironment();
    fs.set_drive_root(HostDriveRoot());
  }

  void present() override { session_->present(); }
  void lend_terminal(const std::function<void()>& child) override { session_->lend(child); }
  TerminalSession& session() { return *session_; }

  // Follows a hand-over: execv of the program file when there is one (this returns only
  // when that failed), else the in-process program the resolver knows, else Error(kFileNotFound)
  // reported on the screen and an empty function.
  ProgramFn follow(const HandOver& h) {
    files.close_all();
    for (const auto& host : candidates(h.path)) {
      std::vector<std::string> args = {host.string()};
      if (!h.command_line.empty()) args.push_back(h.command_line);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      if (::chdir(fs.cwd().c_str()) != 0) break;
      session_->prepare_exec();
      ::execv(argv[0], argv.data());
      session_->cancel_exec();
    }
    if (resolver)
      if (ProgramFn next = resolver(*this, h.path)) return next;
    ReportUntrappedError(*this, 53);
    record("error 53 " + ErrorMessage(kFileNotFound));
    return {};
  }

 private:
  static Services MakeServices(const std::shared_ptr<TerminalSession>& session, const std::filesystem::path& cwd,
                               const std::filesystem::path& program_dir) {
    Services s;
    s.keyboard = std::make_unique<TerminalKeyboard>(session);
    s.clock = std::make_unique<TerminalClock>(session);
    s.speaker = std::make_unique<TerminalSpeaker>(session);
    s.mailbox = std::make_unique<FileMailbox>(RuntimeDirectory(), MailboxFileName(cwd));
    s.launcher = std::make_unique<TerminalLauncher>(session, program_dir);
    s.printer = std::make_unique<DevicePrinter>(PrinterPath(cwd));
    return s;
  }

  // The executable files a program path may name: itself, and as DOS runs compiled
  // programs, with ".EXE" when it has no extension.
  std::vector<std::filesystem::path> candidates(const std::string& path) {
    std::vector<std::string> names = {path};
    size_t base = path.find_last_of("\\/:");
    std::string last = base == std::string::npos ? path : path.substr(base + 1);
    if (last.find('.') == std::string::npos) names.push_back(path + ".EXE");
    std::vector<std::filesystem::path> out;
    for (const auto& n : names) {
      try {
        auto host = fs.resolve(n);
        std::error_code ec;
        if (std::filesystem::is_regular_file(host, ec) && ::access(host.c_str(), X_OK) == 0)
          out.push_back(host);
      } catch (const Error&) {
      }
    }
    return out;
  }

  std::shared_ptr<TerminalSession> session_;
};

}  // namespace

std::unique_ptr<Machine> MakeTerminalMachine(int argc, char** argv) {
  // A mailbox that another user could read or change is not used, and without one the
  // programs cannot hand the active name on: say so and stop.
  const std::string problem = RuntimeDirectoryProblem(RuntimeDirectory());
  if (!problem.empty()) {
    std::fprintf(stderr, "jexforge: %s\nRemove it, or set XDG_RUNTIME_DIR to a directory of your own.\n",
                 problem.c_str());
    std::exit(1);
  }
  std::shared_ptr<TerminalSession> session;
  try {
    session = std::make_shared<TerminalSession>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::exit(1);
  }
  std::error_code ec;
  auto m = std::make_unique<TerminalMachine>(session, std::filesystem::current_path(ec),
                                             ExecutableDirectory(argc > 0 ? argv[0] : nullptr));
  for (int i = 1; i < argc; ++i) {
    if (i > 1) m->command_line += ' ';
    m->command_line += argv[i];
  }
  return m;
}

int RunTerminal(int argc, char** argv, const ProgramFn& program, KeepScreen keep) {
  std::unique_ptr<Machine> m = MakeTerminalMachine(argc, argv);
  auto& tm = static_cast<TerminalMachine&>(*m);
  ProgramFn current = program;
  try {
    for (;;) {
      RunResult r = RunOne(*m, current);
      if (r.hand_over) {
        if (ProgramFn next = tm.follow(*r.hand_over)) {
          m->command_line = r.hand_over->command_line;
          current = std::move(next);
          continue;
        }
        r.error = kFileNotFound;
      }
      m->present();
      tm.session().end(keep == KeepScreen::kAlways || r.error != 0);
      if (r.error) {
        std::fprintf(stderr, "%s\n", ErrorMessage(r.error).c_str());
        return 1;
      }
      return r.status;
    }
  } catch (const std::exception& e) {
    tm.session().end(true);
    std::fprintf(stderr, "jexforge: %s\n", e.what());
    return 1;
  }
}

}  // namespace dos
