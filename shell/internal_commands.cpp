// The internal command table, and the commands that work on the interpreter itself: ECHO,
// CD/CHDIR, CLS, PAUSE, EXIT, REM, VER and VERIFY.
#include "shell/internal_commands.h"

#include <array>

#include "dos/error.h"
#include "shell/line_parse.h"
#include "shell/messages.h"
#include "shell/session.h"

namespace jex::shell {

namespace {

void Rem(CommandContext&) {}

void Echo(CommandContext& c) {
  std::string_view args = c.args;
  if (TrimBlanks(args).empty()) {
    c.out.line(c.session.echo() ? msg::kEchoIsOn : msg::kEchoIsOff);
    return;
  }
  // The character after ECHO separates; the text after it is printed as it stands.
  bool blank = IsBlank(args.front());
  args.remove_prefix(1);
  std::string word = UpperAscii(TrimBlanks(args));
  if (blank && word == "ON") {
    c.session.set_echo(true);
  } else if (blank && word == "OFF") {
    c.session.set_echo(false);
  } else {
    c.out.line(args);
  }
}

void Cd(CommandContext& c) {
  auto args = SplitArguments(c.args);
  // "CD" or "CD C:" shows the current directory.
  if (args.empty() || (args[0].size() == 2 && args[0][1] == ':')) {
    c.out.line(c.m.fs.dos_cwd());
    return;
  }
  try {
    c.m.fs.chdir(args[0]);
  } catch (const dos::Error&) {
    c.out.line(msg::kInvalidDirectory);
  }
}

void Cls(CommandContext& c) { c.out.clear_screen(); }

void Ver(CommandContext& c) {
  c.out.line("");
  c.out.line(msg::kVersion);
  c.out.line("");
}

// VERIFY, VERIFY ON, VERIFY OFF: the machine's flag is kept (the host checks its writes
// anyway).
void Verify(CommandContext& c) {
  const std::string word = UpperAscii(TrimBlanks(c.args));
  if (word.empty())
    c.out.line(c.m.verify ? msg::kVerifyIsOn : msg::kVerifyIsOff);
  else if (word == "ON" || word == "OFF")
    c.m.verify = word == "ON";
  else
    c.out.line(msg::kOnOrOff);
}

void Pause(CommandContext& c) {
  c.out.write(msg::kPause);
  c.m.present();
  c.m.keyboard.wait_key();
  c.out.end_line();
}

void Exit(CommandContext& c) { c.session.request_exit(); }

struct Entry {
  std::string_view name;
  InternalCommand run;
};

constexpr std::array<Entry, 16> kCommands{{
    {"DIR", DirCommand},
    {"REN", RenCommand},
    {"RENAME", RenCommand},
    {"DEL", DelCommand},
    {"ERASE", DelCommand},
    {"TYPE", TypeCommand},
    {"COPY", CopyCommand},
    {"CD", Cd},
    {"CHDIR", Cd},
    {"ECHO", Echo},
    {"REM", Rem},
    {"CLS", Cls},
    {"VER", Ver},
    {"VERIFY", Verify},
    {"PAUSE", Pause},
    {"EXIT", Exit},
}};

}  // namespace

InternalMatch FindInternal(std::string_view text) {
  std::vector<std::string_view> names;
  for (const Entry& e : kCommands) names.push_back(e.name);
  size_t length = InternalNameLength(text, names);
  InternalMatch match;
  if (length == 0) return match;
  for (const Entry& e : kCommands) {
    if (SameAscii(e.name, text.substr(0, length))) {
      match.run = e.run;
      match.name_length = length;
      match.comment = e.run == Rem;
      return match;
    }
  }
  return match;
}

}  // namespace jex::shell
