// A headless machine in a fresh temporary directory, with helpers to read the screen,
// the tones sounded and small record files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "testing/temp_dir.h"

namespace jex_test {

class Harness {
 public:
  explicit Harness(std::string keys = "") {
    dos::HeadlessConfig config;
    config.keys = std::move(keys);
    config.cwd = dir_.path();
    machine_ = std::make_unique<dos::HeadlessMachine>(config);
  }

  dos::HeadlessMachine& m() { return *machine_; }
  const std::filesystem::path& dir() const { return dir_.path(); }
  // The working directory's files, to write before a run and read after it.
  const TempDir& files() const { return dir_; }

  // Row text (CP437 bytes), columns from..to inclusive.
  std::string text(int row, int from = 1, int to = 80) const {
    return machine_->row_text(row).substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
  }
  uint8_t attr(int row, int col) const { return machine_->screen.cell(row, col).attr; }
  uint8_t ch(int row, int col) const { return machine_->screen.cell(row, col).ch; }

  // The tone events, e.g. "tone 37 1".
  std::vector<std::string> tones() const {
    std::vector<std::string> out;
    for (const std::string& e : machine_->events())
      if (e.rfind("tone ", 0) == 0) out.push_back(e);
    return out;
  }

 private:
  TempDir dir_;  // declared first, so removed after the machine is gone
  std::unique_ptr<dos::HeadlessMachine> machine_;
};

inline uint8_t Attr(int fg, int bg) { return dos::Screen::make_attribute(fg, bg); }

}  // namespace jex_test
