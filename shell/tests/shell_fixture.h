// Test fixture: a scratch directory tree (work directory, program directory, one PATH
// directory) and a headless machine whose SHELL runs the interpreter in-process.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "shell/shell.h"
#include "testing/events.h"
#include "testing/screen_text.h"
#include "testing/temp_dir.h"

namespace jex::shell::testing {

namespace fs = std::filesystem;

// The tree is a testing/ temporary directory (its Write, Read, Exists and SetTime take
// paths below the root).
class Scratch : public jex_test::TempDir {
 public:
  Scratch() {
    fs::create_directories(work());
    fs::create_directories(prog());
    fs::create_directories(bin());
  }

  fs::path work() const { return path() / "work"; }
  fs::path prog() const { return path() / "prog"; }
  fs::path bin() const { return path() / "bin"; }

  // Writes a file below the root that its owner may run, and returns its host path.
  fs::path WriteExecutable(const std::string& rel, const std::string& bytes) const {
    fs::path p = Write(rel, bytes);
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
    return p;
  }
};

// A headless machine in scratch/work with scratch/prog as the program directory and
// scratch/bin as the only PATH directory.
struct Shell {
  explicit Shell(const std::string& keys = "") {
    options.path = {scratch.bin()};
    dos::HeadlessConfig config;
    config.keys = keys;
    config.cwd = scratch.work();
    config.program_dir = scratch.prog();
    config.shell = [this](dos::Machine& mm, const std::string& command) {
      return jex::shell::RunCommand(mm, command, options);
    };
    m = std::make_unique<dos::HeadlessMachine>(std::move(config));
  }

  int run(const std::string& command) { return jex::shell::RunCommand(*m, command, options); }

  // Row r (1-25) as text with trailing blanks removed.
  std::string row(int r) const { return jex_test::TrimmedRow(m->screen, r); }
  // Rows 1..n.
  std::vector<std::string> rows(int n) const {
    std::vector<std::string> out;
    for (int r = 1; r <= n; ++r) out.push_back(row(r));
    return out;
  }
  // The rows that hold text, in order.
  std::vector<std::string> text_rows() const {
    std::vector<std::string> out;
    for (int r = 1; r <= dos::Screen::kRows; ++r)
      if (!row(r).empty()) out.push_back(row(r));
    return out;
  }
  std::string prompt() const { return m->fs.dos_cwd() + ">"; }
  bool has_event(const std::string& event) const { return jex_test::HasEvent(m->events(), event); }

  Scratch scratch;
  jex::shell::Options options;
  std::unique_ptr<dos::HeadlessMachine> m;
};

}  // namespace jex::shell::testing
