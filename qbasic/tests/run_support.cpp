// Test helpers: temporary directories and running sources on a headless machine.
#include "run_support.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "dos/error.h"
#include "qbasic/run/interpreter.h"

namespace qbtest {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "qbrun-XXXXXX").string();
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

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
  dir.write(name, source);
  RunOutcome r;
  try {
    r.status = qbasic::RunProgramFile(m, name, command_line);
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

}  // namespace qbtest
