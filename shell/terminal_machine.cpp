// The terminal machine of jexsh, built from the terminal back-end's parts.
#include "shell/terminal_machine.h"

#include <cstdio>
#include <cstdlib>

#include "dos/host_services.h"
#include "dos/terminal_services.h"
#include "dos/terminal_session.h"
#include "shell/host_process.h"
#include "shell/shell.h"

namespace jex::shell {

namespace {

// SHELL from a program running in jexsh: the command runs here, on the same screen.
class InProcessLauncher : public dos::Launcher {
 public:
  explicit InProcessLauncher(const Options& options) : options_(options) {}
  int shell(dos::Machine& m, const std::string& command) override { return RunCommand(m, command, options_); }

 private:
  Options options_;
};

class ShellTerminalMachine : public dos::Machine {
 public:
  ShellTerminalMachine(std::shared_ptr<dos::TerminalSession> session, const std::filesystem::path& cwd,
                       const std::filesystem::path& program_dir, const Options& options)
      : Machine(Parts(session, cwd, options), cwd, program_dir), session_(std::move(session)) {
    session_->attach(screen);
    environment = dos::HostEnvironment();
    fs.set_drive_root(dos::HostDriveRoot());
  }
  // The interpreter's last screen stays in the terminal, as at a DOS prompt.
  ~ShellTerminalMachine() override { session_->end(true); }
  void present() override { session_->present(); }
  void lend_terminal(const std::function<void()>& child) override { session_->lend(child); }

 private:
  static dos::Services Parts(const std::shared_ptr<dos::TerminalSession>& session, const std::filesystem::path& cwd,
                             const Options& options) {
    dos::Services s;
    s.keyboard = std::make_unique<dos::TerminalKeyboard>(session);
    s.clock = std::make_unique<dos::TerminalClock>(session);
    s.speaker = std::make_unique<dos::TerminalSpeaker>(session);
    s.mailbox = std::make_unique<dos::FileMailbox>(dos::RuntimeDirectory(), dos::MailboxFileName(cwd));
    s.launcher = std::make_unique<InProcessLauncher>(options);
    s.printer = std::make_unique<dos::DevicePrinter>(dos::PrinterPath(cwd));
    return s;
  }

  std::shared_ptr<dos::TerminalSession> session_;
};

// Starts a host program with the terminal lent to it; like system(), the interpreter waits
// through Ctrl-C while the program gets it.
HostStarter LendingStarter(std::shared_ptr<dos::TerminalSession> session) {
  return [session](dos::Machine& m, const HostCommand& command) {
    m.present();
    HostResult result;
    session->lend([&] { result = StartHostProgram(command); });
    return result;
  };
}

}  // namespace

std::unique_ptr<dos::Machine> MakeShellTerminalMachine(int argc, char** argv, Options& options) {
  std::shared_ptr<dos::TerminalSession> session;
  try {
    session = std::make_shared<dos::TerminalSession>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::exit(1);
  }
  options.start_host = LendingStarter(session);
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  return std::make_unique<ShellTerminalMachine>(session, cwd, dos::ExecutableDirectory(argc > 0 ? argv[0] : nullptr),
                                                options);
}

}  // namespace jex::shell
