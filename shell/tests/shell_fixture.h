// Test fixture: a scratch directory tree (work directory, program directory, one PATH
// directory) and a headless machine whose SHELL runs the interpreter in-process.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "shell/shell.h"
#include "testing/temp_dir.h"

namespace jex::shell::testing {

namespace fs = std::filesystem;

// The tree lives in a testing/ temporary directory.
class Scratch {
 public:
  Scratch() {
    fs::create_directories(root() / "work");
    fs::create_directories(root() / "prog");
    fs::create_directories(root() / "bin");
  }

  const fs::path& root() const { return dir_.path(); }
  fs::path work() const { return root() / "work"; }
  fs::path prog() const { return root() / "prog"; }
  fs::path bin() const { return root() / "bin"; }

  // Writes a file below the root (creating its directories) and returns its host path.
  fs::path write(const std::string& rel, const std::string& bytes) const { return dir_.Write(rel, bytes); }
  fs::path write_executable(const std::string& rel, const std::string& bytes) const {
    fs::path p = write(rel, bytes);
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
    return p;
  }
  std::string read(const std::string& rel) const { return dir_.Read(rel); }
  bool exists(const std::string& rel) const { return dir_.Exists(rel); }
  // Sets a file's modification time, in local time.
  void touch(const std::string& rel, int year, int month, int day, int hour, int minute, int second = 0) const {
    dir_.SetTime(rel, year, month, day, hour, minute, second);
  }

 private:
  jex_test::TempDir dir_;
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
  std::string row(int r) const {
    std::string text = m->row_text(r);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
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
  bool has_event(const std::string& event) const {
    for (const auto& e : m->events())
      if (e == event) return true;
    return false;
  }

  Scratch scratch;
  jex::shell::Options options;
  std::unique_ptr<dos::HeadlessMachine> m;
};

}  // namespace jex::shell::testing
