// One headless play: builds the machine, restores the mailbox, runs the chain, and keeps
// what the screen and the event log show at the end.
#include "tools/player.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "common/active_name.h"
#include "dos/headless.h"
#include "tools/program_table.h"

#include "shell/shell.h"

namespace jex::tools {
namespace {

using MailboxBytes = std::array<uint8_t, 16>;

// The saved mailbox is an ordinary file or none; anything else there (a symbolic link that
// would lead the bytes elsewhere, a directory, a named pipe that would wait for its other
// end) is left alone.
bool UsableMailboxFile(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::symlink_status(file, ec);
  return !std::filesystem::exists(st) || std::filesystem::is_regular_file(st);
}

// The mailbox saved by an earlier play; a missing or damaged file gives an empty one.
MailboxBytes LoadMailbox(const std::filesystem::path& file) {
  MailboxBytes bytes{};
  if (!UsableMailboxFile(file)) return bytes;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return bytes;
  char data[17];
  const ssize_t n = ::read(fd, data, sizeof data);
  ::close(fd);
  if (n == static_cast<ssize_t>(bytes.size())) std::copy(data, data + n, bytes.begin());
  return bytes;
}

void SaveMailbox(const std::filesystem::path& file, const MailboxBytes& bytes) {
  if (!UsableMailboxFile(file)) return;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // A mailbox that could not be saved is an empty one next time, as a damaged one is.
  [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
}

// The first program of the chain: a suite program by name, or the command.
dos::ProgramFn FirstProgram(const PlayOptions& options) {
  if (options.command) {
    const std::string command = *options.command;
    return [command](dos::Machine& m) { m.launcher.shell(m, command); };
  }
  dos::ProgramFn program = SuiteProgram(options.program);
  if (!program) throw std::invalid_argument("unknown program: " + options.program);
  return program;
}

}  // namespace

std::filesystem::path BuildProgramDir() { return JEX_PROGRAM_DIR; }

PlayResult Play(const PlayOptions& options) {
  if (!std::filesystem::is_directory(options.dir))
    throw std::invalid_argument("no such directory: " + options.dir.string());
  const dos::ProgramFn first = FirstProgram(options);

  dos::HeadlessConfig config;
  config.keys = options.keys;
  config.clock = options.clock;
  config.cwd = std::filesystem::absolute(options.dir);
  config.program_dir = options.program_dir.empty() ? BuildProgramDir() : options.program_dir;
  config.printer_file = options.printer;
  config.drive_c = options.drive_c ? std::filesystem::absolute(*options.drive_c) : config.cwd;
  config.on_event = options.on_event;
  config.stop = options.stop;
  config.shell = [](dos::Machine& m, const std::string& command) { return shell::RunCommand(m, command); };
  dos::HeadlessMachine machine(std::move(config));
  machine.resolver = ResolveProgram;
  machine.command_line = options.args;

  const std::filesystem::path mailbox_file = machine.fs.cwd() / kMailboxFile;
  machine.mailbox.write(LoadMailbox(mailbox_file));
  if (options.mailbox) WriteActiveName(machine, *options.mailbox);

  PlayResult result;
  struct Published {
    const PlayOptions& o;
    ~Published() {
      if (o.on_machine) o.on_machine(nullptr);
    }
  } published{options};
  if (options.on_machine) options.on_machine(&machine);
  try {
    result.run = dos::RunChain(machine, first, ResolveProgram, options.max_programs);
  } catch (const dos::RunStopped&) {
    result.stopped = true;
  } catch (const std::exception& e) {
    // Not a run-time error of the program but a fault in it; kept apart from bad options.
    throw std::runtime_error(std::string("the program failed: ") + e.what());
  }
  result.status = result.run.error != 0 ? 1 : 0;
  result.events = machine.events();
  result.screen = machine.screen;
  result.screen_text = machine.screen_text();
  result.screen_attrs = machine.screen_attrs();
  result.mailbox = machine.mailbox.read();
  SaveMailbox(mailbox_file, result.mailbox);
  return result;
}

}  // namespace jex::tools
