// The field editor's cycle: draw the field, place the cursor, take a key and act on it.
#include "common/field_editor.h"

#include <algorithm>

#include "basic/text.h"
#include "common/error_tone.h"
#include "common/field_edit_state.h"
#include "dos/extended_keys.h"

namespace jex {

namespace {

constexpr size_t kLiveListWidth = 50;

// Removes the character at position p (from 1) and adds a blank at the end of the text.
// (A numeric field's cursor may stand after the field, where there is nothing to remove.)
void RemoveAt(std::string& text, int p) {
  if (p >= 1 && p <= static_cast<int>(text.size())) text.erase(static_cast<size_t>(p - 1), 1);
  text.push_back(' ');
}

void Draw(FieldEditState& s) {
  if (s.text.find('.') == std::string::npos) s.point = false;
  if (s.text.find('-') == std::string::npos) s.sign = false;

  dos::Screen& screen = s.m.screen;
  screen.locate(s.row, s.c0);
  screen.set_cursor_visible(true);
  const std::string shown = s.numeric && !s.raw ? FormattedNumber(s) : s.text;
  screen.print(std::string_view(shown).substr(0, static_cast<size_t>(s.width)));
  // A numeric field's cursor may stand one column after the field, but never off the screen.
  screen.locate(s.row, std::min(s.col, dos::Screen::kCols));
  if (s.copy.insert_mode) {
    if (s.insert) screen.set_cursor_shape(0, 7);
    else screen.set_cursor_shape(7, 7);
  }
}

// Left or Right on an empty field while switching is on: hands over to the chain's program.
void SwitchIfAsked(FieldEditState& s, std::string_view program) {
  if (program.empty() || s.context.SwitchFlag != "Y" || TrimmedLength(s.text) != 0) return;
  s.m.files.close_all();
  s.m.launcher.hand_over(s.m, s.context.program_dir + std::string(program));
}

KeyOutcome CallProgram(FieldEditState& s, const std::function<void()>& routine) {
  if (!s.copy.program_routines) return KeyOutcome::Refused;
  if (routine) routine();
  return KeyOutcome::Quiet;
}

KeyOutcome TypeText(FieldEditState& s, char ch) {
  const size_t p = static_cast<size_t>(s.pos() - 1);
  if (s.insert) {
    s.text.insert(p, 1, ch);
    s.text.resize(static_cast<size_t>(s.width));
  } else {
    s.text[p] = ch;
  }
  if (++s.col > s.c1) {
    s.col = s.c1;
    ErrorTone(s.m);
  }
  return KeyOutcome::Accepted;
}

KeyOutcome ExtendedKey(FieldEditState& s, uint8_t scan) {
  switch (scan) {
    case dos::kScanPgUp: s.exit = FieldExit::PageUp; return KeyOutcome::Ended;
    case dos::kScanPgDn: s.exit = FieldExit::PageDown; return KeyOutcome::Ended;
    case dos::kScanUp: s.exit = FieldExit::Up; return KeyOutcome::Ended;
    case dos::kScanDown: s.exit = FieldExit::Down; return KeyOutcome::Ended;
    case dos::kScanLeft:
      SwitchIfAsked(s, s.copy.left_program);
      if (s.col == s.c0) return KeyOutcome::Refused;
      --s.col;
      return KeyOutcome::Accepted;
    case dos::kScanRight:
      SwitchIfAsked(s, s.copy.right_program);
      if (s.col >= s.c1) {
        s.refusal_ticks = s.copy.right_refusal_ticks;
        return KeyOutcome::Refused;
      }
      ++s.col;
      return KeyOutcome::Accepted;
    case dos::kScanHome:
      if (s.col == s.c0) return KeyOutcome::Refused;
      s.col = s.c0;
      return KeyOutcome::Accepted;
    case dos::kScanEnd:
      if (s.col >= s.c1) return KeyOutcome::Refused;
      s.col = std::min(s.c0 + TrimmedLength(s.text), s.c1);
      return KeyOutcome::Accepted;
    case dos::kScanDel:
      if (s.col >= s.c1) return KeyOutcome::Refused;
      RemoveAt(s.text, s.pos());
      return KeyOutcome::Accepted;
    case dos::kScanIns:
      if (!s.copy.insert_mode) return KeyOutcome::Refused;
      s.insert = !s.insert;
      if (s.insert && s.col == s.c0) ErrorTone(s.m);
      return KeyOutcome::Accepted;
    case dos::kScanF1: return CallProgram(s, s.context.on_f1);
    case dos::kScanF2: return CallProgram(s, s.context.on_f2);
    default: return KeyOutcome::Refused;
  }
}

KeyOutcome Act(FieldEditState& s, const std::string& key) {
  if (key.size() >= 2 && key[0] == '\0') return ExtendedKey(s, static_cast<uint8_t>(key[1]));
  const char ch = key.empty() ? '\0' : key[0];
  switch (ch) {
    case 27:  // Esc
      s.text.assign(static_cast<size_t>(s.width), ' ');
      s.col = s.c0;
      return KeyOutcome::Quiet;
    case 13:
      s.exit = FieldExit::Enter;
      return KeyOutcome::Ended;
    case 8:  // Backspace
      if (s.col == s.c0) {
        if (TrimmedLength(s.text) != 1) return KeyOutcome::Refused;
        s.text[0] = ' ';
        return KeyOutcome::Quiet;
      }
      RemoveAt(s.text, s.pos() - 1);
      --s.col;
      return KeyOutcome::Accepted;
    default:
      return s.numeric ? TypeNumeric(s, ch) : TypeText(s, ch);
  }
}

void RefreshLiveList(FieldEditState& s) {
  if (s.numeric || !s.copy.program_routines || s.context.LiveListFlag != "y") return;
  s.context.LiveListText = basic::FixedWidth(s.text, kLiveListWidth);
  if (s.context.on_live_list) s.context.on_live_list();
}

}  // namespace

FieldEditResult FieldEdit(dos::Machine& m, FieldEditContext& context, const FieldEditCopy& copy,
                          std::string& value, const FieldSpec& field) {
  FieldEditState s{m, context, copy, field, value};
  s.width = std::clamp(field.width, 1, 80);
  s.text = basic::FixedWidth(s.text, static_cast<size_t>(s.width));
  s.numeric = field.type == "N";
  s.row = m.screen.row();
  s.c0 = m.screen.col();
  s.c1 = s.c0 + s.width - 1;
  s.col = s.c0;

  for (;;) {
    Draw(s);
    const KeyOutcome outcome = Act(s, m.keyboard.wait_key());
    if (outcome == KeyOutcome::Refused) ErrorTone(m, s.refusal_ticks);
    s.refusal_ticks = 1;
    if (outcome == KeyOutcome::Accepted) RefreshLiveList(s);
    if (outcome == KeyOutcome::Ended) break;
  }
  RefreshLiveList(s);
  return {s.numeric ? NumericResult(s) : s.text, s.exit};
}

FieldEditResult SwitchFieldEdit(dos::Machine& m, FieldEditContext& context, std::string& value,
                                const FieldSpec& field) {
  return FieldEdit(m, context, kSwitchFieldEditCopy, value, field);
}

}  // namespace jex
