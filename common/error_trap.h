// The error trap of the interactive programs: on a run-time error it clears the screen,
// shows the error number and a line of advice, waits for Enter, closes all files and ends
// the program or starts another one. Each program's row of the table is an ErrorTrapStyle.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dos/machine.h"

namespace jex {

struct ErrorTrapStyle {
  std::string_view first_text;     // printed before the error number
  std::string_view advice;         // the line after it; "" for none
  bool question_prompt = false;    // "? " before the line read from the keyboard
  std::string_view next_program;   // "" ends the program; else started from the program directory
  bool resumes_file_not_found = false;  // the source generators go on after error 53
};

// The report and inquiry definitions editors (JEX4, JEX7).
inline constexpr ErrorTrapStyle kDefinitionEditorTrap{
    "Unexpected error ", "Please note this error number and consult the QuickBASIC manual!", false, "", false};
// The form header editor (JEX1).
inline constexpr ErrorTrapStyle kFormHeaderTrap{
    "Unexpected error ", "Please note this error number and notify your QuickBASIC Manual!", false, "", false};
// System setup (JEXS): starts the main menu.
inline constexpr ErrorTrapStyle kSetupTrap{
    "Unexpected error ", "Please note this error number and consult your QuickBASIC Manual!", false, "JEXM", false};
// The form source generator (JEX3): starts the report definitions editor; error 53 resumes.
inline constexpr ErrorTrapStyle kFormGeneratorTrap{"error ", "", true, "JEX4", true};
// The report source generator (JEX5): starts the main menu; error 53 resumes.
inline constexpr ErrorTrapStyle kReportGeneratorTrap{
    "Unexpected error number:", "Please consult your QuickBasic Manual", false, "JEXM", true};

// Shows the trap screen for `code` and leaves the program: ProgramEnd, or a hand-over to
// program_dir + style.next_program. Clears only the text window (a generator's scroll band).
[[noreturn]] void UnexpectedError(dos::Machine& m, const ErrorTrapStyle& style, int code,
                                  const std::string& program_dir);

// Runs a program's body with the trap installed: a dos::Error leaving it enters
// UnexpectedError. program_dir is read when the error comes, so a program that changes it
// (system setup) starts the menu from the directory it holds then.
void RunWithErrorTrap(dos::Machine& m, const ErrorTrapStyle& style, const std::string& program_dir,
                      const std::function<void()>& body);

// The source generators' resumption after "file not found": runs one operation; under a
// trap that resumes, error 53 clears the include-file flag `include_open`, shows nothing
// and lets the program go on with the next operation (returns false). Any other error,
// and error 53 under the other traps, passes on to the trap.
template <typename Operation>
bool ResumeAfterFileNotFound(const ErrorTrapStyle& style, bool& include_open, Operation&& operation) {
  try {
    operation();
    return true;
  } catch (const dos::Error& e) {
    if (e.code != dos::kFileNotFound || !style.resumes_file_not_found) throw;
    include_open = false;
    return false;
  }
}

}  // namespace jex
