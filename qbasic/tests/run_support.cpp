// Test helpers: running sources on a headless machine.
#include "run_support.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "dos/error.h"
#include "qbasic/run/interpreter.h"

namespace qbasic::test_support {

// Sets up a machine whose working directory, program directory and drive C are all the caller's
// temporary directory, so a source written there by the run helper is found by its bare name.
std::unique_ptr<dos::HeadlessMachine> MakeMachine(const TempDir& dir, const std::string& keys) {
  dos::HeadlessConfig c;
  c.cwd = dir.path();
  c.program_dir = dir.path();
  c.drive_c = dir.path();  // C:\ is the test's own directory, as in the player
  c.keys = keys;
  return std::make_unique<dos::HeadlessMachine>(c);
}

RunOutcome RunSource(dos::HeadlessMachine& m, const TempDir& dir, const std::string& source,
                     const std::string& command_line, const std::string& name) {
  dir.Write(name, source);
  RunOutcome r;
  try {
    // When a run ends by an exception, nothing is assigned here and status keeps its 0; the other
    // two fields then tell how it ended. Exceptions not caught below go on to the test.
    r.status = qbasic::run::RunProgramFile(m, name, command_line);
  } catch (const dos::KeysExhausted&) {
    r.keys_exhausted = true;
  } catch (const dos::HandOver& h) {
    r.handed_over = h.path;
  }
  return r;
}

std::string ScreenText(const dos::HeadlessMachine& m) {
  std::string s = m.screen_text();
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace qbasic::test_support
