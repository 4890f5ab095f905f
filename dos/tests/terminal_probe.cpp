// A small program on the terminal machine for the tmux tests: shows its command line,
// the codes of the keys pressed, and on request hands over to itself, runs a command,
// switches the cursor between the overwrite and insert shapes or fails with an untrapped
// error.
#include <cstdio>
#include <string>

#include "dos/terminal.h"

int main(int argc, char** argv) {
  return dos::RunTerminal(argc, argv, [](dos::Machine& m) {
    m.screen.color(15, 1);
    m.screen.cls();
    m.screen.print("\xda\xc4\xbf probe " + m.command_line);
    m.screen.locate(2, 1);
    m.screen.color(20, 4);
    m.screen.print("blink");
    m.screen.color(15, 1);
    for (;;) {
      std::string key = m.keyboard.wait_key();
      std::string codes = "KEY";
      for (unsigned char c : key) codes += " " + std::to_string(c);
      m.screen.locate(3, 1);
      m.screen.print(codes + "          ");
      if (key == "q") return;
      if (key == "c") m.screen.set_cursor_visible(true);
      if (key == "i") m.screen.set_cursor_shape(m.screen.cursor_start() == 7 ? 0 : 7, 7);
      if (key == "h") m.launcher.hand_over(m, m.fs.program_dir().string() + "/DOS_TERMINAL_PROBE", "next");
      if (key == "e") m.files.open("MISSING.TXT", dos::FileMode::Input, 1);
      if (key == "s") {
        int status = m.launcher.shell(m, "dir *.use");
        m.screen.locate(4, 1);
        m.screen.print("status " + std::to_string(status));
      }
    }
  });
}
