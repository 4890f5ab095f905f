// Runs one field edit on a headless machine at row 5, column 10 and gathers what came of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/field_editor.h"
#include "testing/harness.h"

namespace jex_test {

inline constexpr int kFieldRow = 5;

// The exit as the case tables write it: "" Enter, "PU", "PD", "AU", "AD".
inline std::string ExitLetters(jex::FieldExit exit) {
  switch (exit) {
    case jex::FieldExit::Enter: return "";
    case jex::FieldExit::PageUp: return "PU";
    case jex::FieldExit::PageDown: return "PD";
    case jex::FieldExit::Up: return "AU";
    case jex::FieldExit::Down: return "AD";
  }
  return "?";
}
inline constexpr int kFieldCol = 10;

struct EditRun {
  std::string result;
  std::string exit_code;        // ExitLetters of the result's exit
  std::string value;            // the caller's value after the edit
  int cursor = 0;               // cursor position in the field (from 1) when the last key came
  std::vector<std::string> tones;
  std::string screen;           // row 5 from the field's first column, 12 columns
  std::optional<std::string> handed_over_to;
  bool keys_ran_out = false;
  int cursor_start = 0, cursor_stop = 0;
};

inline EditRun RunEdit(const jex::FieldEditCopy& copy, std::string value, const jex::FieldSpec& field,
                       const std::string& keys, jex::FieldEditContext* shared = nullptr) {
  Harness h(keys);
  jex::FieldEditContext own;
  jex::FieldEditContext& context = shared ? *shared : own;
  for (int col = 1; col <= 80; ++col) h.m().screen.put(kFieldRow, col, '.', 7);
  h.m().screen.locate(kFieldRow, kFieldCol);
  EditRun run;
  try {
    jex::FieldEditResult r = jex::FieldEdit(h.m(), context, copy, value, field);
    run.result = r.text;
    run.exit_code = ExitLetters(r.exit);
  } catch (const dos::HandOver& hand_over) {
    run.handed_over_to = hand_over.path;
  } catch (const dos::KeysExhausted&) {
    run.keys_ran_out = true;
  }
  run.value = value;
  run.cursor = h.m().screen.col() - kFieldCol + 1;
  run.tones = h.tones();
  run.screen = h.text(kFieldRow, kFieldCol, kFieldCol + 11);
  run.cursor_start = h.m().screen.cursor_start();
  run.cursor_stop = h.m().screen.cursor_stop();
  return run;
}

inline std::vector<std::string> Tones(int n) { return std::vector<std::string>(static_cast<size_t>(n), "tone 37 1"); }

}  // namespace jex_test
