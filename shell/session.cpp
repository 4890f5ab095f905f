// The interpreter's run: command lines, redirection and program start (batch files are in
// session_batch.cpp, the prompt in session_prompt.cpp).
#include "shell/session.h"

#include "dos/error_messages.h"
#include "dos/headless.h"
#include "shell/host_process.h"
#include "shell/internal_commands.h"
#include "shell/messages.h"
#include "shell/program_search.h"
#include "shell/qbasic_link.h"
#include "shell/qbasic_tools.h"

namespace fs = std::filesystem;

namespace jex::shell {

namespace {

bool DriveOnly(std::string_view text) {
  return text.size() == 2 && text[1] == ':' &&
         ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

}  // namespace

Session::Session(dos::Machine& m, Options options) : m_(m), options_(std::move(options)), screen_(m) {
  if (!options_.start_host) {
    if (dynamic_cast<dos::HeadlessMachine*>(&m)) options_.start_host = RecordHostProgram;
    else options_.start_host = [](dos::Machine&, const HostCommand& c) { return StartHostProgram(c); };
  }
}

Session::~Session() { screen_.restore_window(); }

int Session::run_line(std::string_view line) {
  bool at = false;
  std::string_view text = StripAtSign(line, &at);
  if (TrimBlanks(text).empty() || text.front() == ':') return status_;  // empty, or a label
  if (FindInternal(text).comment) return status_;                      // REM: nothing else counts
  return run_parsed(ParseRedirections(text));
}

int Session::run_parsed(const ParsedLine& line) {
  if (line.syntax_error) {
    screen_.line(msg::kSyntaxError);
    return status_;
  }

  // The output: DOS creates or empties the file before the command runs.
  std::unique_ptr<Output> owned;
  Output* out = &screen_;
  if (!line.redirect.output.empty()) {
    bool failed = false;
    owned = OpenRedirection(m_, line.redirect.output, line.redirect.append, failed);
    if (failed) {
      screen_.line(msg::kFileCreation);
      return status_;
    }
    if (owned) out = owned.get();
  }
  std::optional<fs::path> input;
  if (const std::string& from = line.redirect.input; !from.empty()) {
    if (DeviceNamed(from) == Device::Nul) {
      input = "/dev/null";
    } else if (m_.fs.exists(from)) {
      input = m_.fs.resolve(from);
    } else {
      screen_.line(msg::kFileNotFound);
      return status_;
    }
  }
  if (line.text.empty()) return status_;

  try {
    if (DriveOnly(line.text)) {
      // There is one drive, C:.
      if (line.text[0] != 'C' && line.text[0] != 'c') out->line(msg::kInvalidDrive);
      return status_;
    }
    InternalMatch internal = FindInternal(line.text);
    if (internal.run) {
      CommandContext context{*this, m_, *out, line.text.substr(internal.name_length)};
      internal.run(context);
    } else {
      run_external(line.text, *out, input);
    }
  } catch (const dos::Error& e) {
    screen_.line(dos::ErrorMessage(e.code));
  } catch (const fs::filesystem_error&) {
    screen_.line(msg::kAccessDenied);
  } catch (const std::exception&) {
    screen_.line(dos::ErrorMessage(dos::kInternalError));  // "Internal error"
  }
  return status_;
}

void Session::run_external(const std::string& text, Output& out, const std::optional<fs::path>& input) {
  CommandWord command = SplitCommandWord(text);
  if (Tool tool = ToolNamed(command.word); tool != Tool::None) {
    RunTool(*this, tool, command.rest);
    return;
  }
  auto found = FindProgram(m_.fs, command.word, options_.path);
  if (!found) {
    screen_.line(msg::kBadCommand);
    status_ = 1;
    return;
  }
  run_program(found->path, found->batch, command.rest, out, input);
}

void Session::run_program(const fs::path& file, bool batch, const std::string& args, Output& out,
                          const std::optional<fs::path>& input) {
  if (batch) {
    // A batch file named by a batch file takes its place; from the prompt it is run.
    if (batch_depth_ > 0) next_batch_ = file;
    else run_batch(file);
    return;
  }
  if (dos::ProgramFn program = in_process_program(file)) {
    run_in_process(std::move(program), args);
    return;
  }
  m_.present();
  HostResult result = options_.start_host(m_, HostCommand{file, args, m_.fs.cwd(), out.host_file(), input});
  if (!result.started) {
    screen_.line(msg::kBadCommand);
    status_ = 1;
    return;
  }
  status_ = result.status;
}

dos::ProgramFn Session::in_process_program(const fs::path& file) {
#ifdef JEX_SHELL_QBASIC
  if (qbasic::tools::IsLinkedProgram(file)) {
    return [file](dos::Machine& m) {
      int status = qbasic::tools::RunLinkedProgram(m, file, m.command_line);
      if (status != 0) throw dos::ProgramEnd{status};
    };
  }
#endif
  if (m_.resolver) return m_.resolver(m_, file.string());
  return {};
}

void Session::run_in_process(dos::ProgramFn program, const std::string& command_line) {
  // The caller's command line comes back however the program ends.
  struct KeepCommandLine {
    dos::Machine& m;
    std::string saved;
    ~KeepCommandLine() { m.command_line = saved; }
  } keep{m_, m_.command_line};
  m_.command_line = command_line;
  dos::FileTable::SetAside own_files(m_.files);
  dos::RunResult result = dos::RunChain(
      m_, std::move(program), [this](dos::Machine&, const std::string& path) { return resolve_hand_over(path); });
  if (result.keys_exhausted) throw dos::KeysExhausted{true};
  if (result.stopped_at_limit) {
    // Programs that only ever start each other end here, and say so.
    constexpr int kOutOfMemory = 7;
    dos::ReportUntrappedError(m_, kOutOfMemory);
    m_.record("error 7 " + dos::ErrorMessage(kOutOfMemory));
    result.status = 1;
  }
  status_ = result.status;
}

dos::ProgramFn Session::resolve_hand_over(const std::string& path) {
  // A hand-over the machine's resolver does not know: a program file found as a command
  // name would be. When it ends, the chain ends and the batch file goes on.
  auto found = FindProgram(m_.fs, path, options_.path);
  if (!found) return {};
  fs::path file = found->path;
  if (found->batch) {
    return [this, file](dos::Machine&) {
      Session nested(m_, options_);
      nested.run_batch(file);
      if (nested.status() != 0) throw dos::ProgramEnd{nested.status()};
    };
  }
  if (dos::ProgramFn program = in_process_program(file)) return program;
  return [this, file](dos::Machine& m) {
    m.present();
    HostResult result = options_.start_host(m, HostCommand{file, m.command_line, m.fs.cwd(), {}, {}});
    if (!result.started) throw dos::Error(dos::kFileNotFound);
    if (result.status != 0) throw dos::ProgramEnd{result.status};
  };
}

}  // namespace jex::shell
