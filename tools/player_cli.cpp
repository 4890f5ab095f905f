// Parses jexplay's options into a play, runs it, and prints the trace, screen and
// attributes.
#include "tools/player_cli.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <mutex>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "tools/player.h"
#include "tools/run_guard.h"

namespace jex::tools {
namespace {

constexpr const char* kUsage =
    "usage: jexplay [--dir DIR] [--keys TEXT] [--keys-file FILE] [--mailbox NAME]\n"
    "               [--clock \"YYYY-MM-DD HH:MM:SS\"] [--printer FILE] [--command CMD]\n"
    "               [--args TEXT] [--drive-c DIR] [--screen] [--attrs] [--trace]\n"
    "               [--max-programs N] [--timeout SECONDS]\n"
    "               [PROGRAM]\n";

struct Usage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  PlayOptions play;
  bool screen = false;
  bool attrs = false;
  bool trace = false;
  double timeout = 0;  // seconds; 0: none
};

// A key file's script. Its line ends (LF or CR LF) only lay the script out: they are no
// keys, so a file that ends in a line end, or was written with CR LF, presses no Enter.
std::string ReadKeyFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw Usage("cannot read key file: " + name);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string script;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) continue;
    script += text[i];
  }
  return script;
}

int ParseCount(const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0)
    throw Usage("--max-programs needs a whole number: " + text);
  return n;
}

double ParseSeconds(const std::string& text) {
  double s = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
  if (ec != std::errc() || end != text.data() + text.size() || !(s > 0))
    throw Usage("--timeout needs a number of seconds above 0: " + text);
  return s;
}

// A file name is made absolute; "|command", a print command, stands as it is.
std::filesystem::path PrinterValue(const std::string& text) {
  if (text.starts_with('|')) return text;
  return std::filesystem::absolute(text);
}

CommandLine Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  std::optional<std::string> program;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw Usage(a + " needs a value");
      return args[++i];
    };
    if (a == "--dir") cl.play.dir = value();
    else if (a == "--keys") cl.play.keys += value();
    else if (a == "--keys-file") cl.play.keys += ReadKeyFile(value());
    else if (a == "--mailbox") cl.play.mailbox = value();
    else if (a == "--clock") cl.play.clock = value();
    else if (a == "--printer") cl.play.printer = PrinterValue(value());
    else if (a == "--command") cl.play.command = value();
    else if (a == "--args") cl.play.args = value();
    else if (a == "--drive-c") cl.play.drive_c = value();
    else if (a == "--max-programs") cl.play.max_programs = ParseCount(value());
    else if (a == "--timeout") cl.timeout = ParseSeconds(value());
    else if (a == "--screen") cl.screen = true;
    else if (a == "--attrs") cl.attrs = true;
    else if (a == "--trace") cl.trace = true;
    else if (a.size() > 1 && a[0] == '-') throw Usage("unknown option: " + a);
    else if (program) throw Usage("more than one program: " + a);
    else program = a;
  }
  if (program) cl.play.program = *program;
  return cl;
}

// Prints text that holds lines, each ending in a line end.
void PrintLines(std::ostream& out, const std::string& text) {
  out << text;
  if (!text.empty() && text.back() != '\n') out << '\n';
}

}  // namespace

int PlayerMain(const std::vector<std::string>& args, const std::filesystem::path& program_dir,
               std::ostream& out, std::ostream& err) {
  CommandLine cl;
  try {
    cl = Parse(args);
  } catch (const Usage& e) {
    err << "jexplay: " << e.what() << '\n' << kUsage;
    return 2;
  }
  cl.play.program_dir = program_dir;
  // The trace and the guard's last word share the output.
  std::timed_mutex output;
  if (cl.trace)
    cl.play.on_event = [&out, &output](const std::string& e) {
      std::lock_guard<std::timed_mutex> lock(output);
      out << e << '\n' << std::flush;
    };
  std::atomic<const dos::HeadlessMachine*> running{nullptr};
  cl.play.on_machine = [&running](const dos::HeadlessMachine* m) { running = m; };
  // A run that does not stop when asked: what its screen shows now is the best there is.
  RunGuard guard(cl.timeout, [&](const std::string& why) {
    const bool locked = output.try_lock_for(std::chrono::milliseconds(500));
    if (cl.trace) out << "killed " << why << '\n';
    const dos::HeadlessMachine* m = running.load();
    if (cl.screen && m) PrintLines(out, m->screen_text());
    out << std::flush;
    if (locked) output.unlock();
  });
  cl.play.stop = &guard.stop();

  PlayResult result;
  try {
    result = Play(cl.play);
  } catch (const std::invalid_argument& e) {
    err << "jexplay: " << e.what() << '\n';
    return 2;
  } catch (const std::runtime_error& e) {
    err << "jexplay: " << e.what() << '\n';
    return 1;
  }
  if (result.stopped && cl.trace) {
    std::lock_guard<std::timed_mutex> lock(output);
    out << "killed " << guard.reason() << '\n';
  }
  if (cl.screen) PrintLines(out, result.screen_text);
  if (cl.attrs) PrintLines(out, result.screen_attrs);
  return result.stopped ? guard.exit_status() : result.status;
}

}  // namespace jex::tools
