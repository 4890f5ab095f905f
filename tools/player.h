// The headless player: runs a suite program (or a command through the command
// interpreter) in a working directory with a key script, following every hand-over in
// this process, and gives back what a person would have seen and the event log.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "dos/runner.h"
#include "dos/screen.h"

namespace jex::tools {

inline constexpr std::string_view kMailboxFile = ".jexplay-mailbox";

struct PlayOptions {
  std::filesystem::path dir = std::filesystem::current_path();  // working directory
  std::string program = "JEXM";            // suite program name (JEXM, JEXS, JEX0 ...)
  std::optional<std::string> command;      // run this command instead of a program
  std::string keys;                        // key script
  std::optional<std::string> mailbox;      // set the mailbox to this name before the start
  std::string clock = "1995-07-03 14:05:09";
  std::filesystem::path printer;           // default: the machine's (LPT1.PRN in dir)
  std::string args;                        // command-line text of the started program
  int max_programs = 100;
  std::filesystem::path program_dir;       // default: the build's program directory
  std::optional<std::filesystem::path> drive_c;  // drive C:'s root; default: dir
  std::function<void(const std::string&)> on_event;  // each event as it happens
  // Set from another thread to stop the run where it is (PlayResult::stopped).
  const std::atomic<bool>* stop = nullptr;
  // The machine while it runs, then null: for a watcher that must show it in an emergency.
  std::function<void(const dos::HeadlessMachine*)> on_machine;
};

struct PlayResult {
  int status = 0;                          // 0 chain ended or keys exhausted; 1 untrapped error
  dos::RunResult run;
  std::vector<std::string> events;
  dos::Screen screen;                      // the screen at the end, cell by cell
  std::string screen_text;                 // 25 UTF-8 rows, trailing blanks removed
  std::string screen_attrs;                // 25 rows of two hex digits per cell
  std::array<uint8_t, 16> mailbox{};       // the mailbox at the end
  bool stopped = false;                    // ended by PlayOptions::stop
};

// Runs one play. The mailbox is taken from and saved to .jexplay-mailbox in `dir`.
// Throws std::invalid_argument for an unknown program, a bad key script or clock, or a
// working directory that does not exist; std::runtime_error when a program fails other
// than by a run-time error.
PlayResult Play(const PlayOptions& options);

// The program directory of this build (where the suite's executables land).
std::filesystem::path BuildProgramDir();

}  // namespace jex::tools
