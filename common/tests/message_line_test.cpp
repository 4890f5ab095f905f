// The row-25 message line: the mode each answer selects, the tone, the wait, the erasing,
// the centring, and the copies' differences.
#include "common/message_line.h"

#include "testing/harness.h"

namespace {

using jex::MessageMode;
using jex_test::Attr;
using jex_test::Harness;

void FillRow(Harness& h, int row, char ch) {
  for (int col = 1; col <= 80; ++col) h.m().screen.put(row, col, static_cast<uint8_t>(ch), 7);
}

TEST(ShowMessage, TheAnswerSelectsTheMode) {
  const std::pair<std::string, MessageMode> cases[] = {
      {"", MessageMode::Tone},  {"1", MessageMode::Show}, {"2", MessageMode::Clear},
      {"n", MessageMode::Wait}, {"Y", MessageMode::Wait}, {std::string("\0H", 2), MessageMode::Wait},
      {"12", MessageMode::Wait},
  };
  for (const auto& [answer, mode] : cases) EXPECT_EQ(jex::MessageModeFromAnswer(answer), mode) << answer;
}

struct ModeCase {
  const char* name;
  MessageMode mode;
  bool tone;
  bool waits;  // takes a key and erases the message
};

TEST(ShowMessage, EachModeShowsWaitsAndSounds) {
  const ModeCase cases[] = {
      {"tone", MessageMode::Tone, true, true},
      {"show", MessageMode::Show, false, false},
      {"wait", MessageMode::Wait, false, true},
  };
  const std::string message(30, 'm');
  for (const ModeCase& c : cases) {
    Harness h("k");
    FillRow(h, 23, 'x');
    FillRow(h, 25, 'x');
    h.m().screen.color(14, 1);
    const std::string key = jex::ShowMessage(h.m(), message, c.mode);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(key, c.waits ? "k" : "");
    EXPECT_EQ(h.tones(), c.tone ? std::vector<std::string>{"tone 37 1"} : std::vector<std::string>{});
    EXPECT_EQ(h.text(23), std::string(80, ' '));
    EXPECT_EQ(h.text(25, 1, 24), std::string(24, 'x'));
    EXPECT_EQ(h.text(25, 25, 54), c.waits ? std::string(30, ' ') : message);
    EXPECT_EQ(h.text(25, 55, 80), std::string(26, 'x'));
    EXPECT_EQ(h.attr(25, 25), Attr(14, 1)) << "written in the current colour";
    EXPECT_EQ(h.m().screen.foreground(), 14);
    EXPECT_FALSE(h.m().screen.cursor_visible());
    EXPECT_EQ(h.m().keyboard.exhausted(), c.waits);
  }
}

TEST(ShowMessage, ClearBlanksRow25Only) {
  Harness h;
  jex::ShowMessage(h.m(), "shown", MessageMode::Show);
  FillRow(h, 23, 'x');
  EXPECT_EQ(jex::ShowMessage(h.m(), "ignored", MessageMode::Clear), "");
  EXPECT_EQ(h.text(25), std::string(80, ' '));
  EXPECT_TRUE(h.tones().empty());
  EXPECT_EQ(h.text(23), std::string(80, 'x'));
  EXPECT_EQ(h.m().screen.row(), 25) << "no line end: the screen did not scroll";
}

TEST(ShowMessage, CentresAndCutsLongMessages) {
  const std::pair<size_t, int> cases[] = {{51, 14}, {49, 16}, {30, 25}, {78, 1}, {1, 40}, {0, 40}};
  for (const auto& [length, column] : cases) {
    Harness h;
    jex::ShowMessage(h.m(), std::string(length, 'm'), MessageMode::Show);
    EXPECT_EQ(h.m().screen.col(), column + static_cast<int>(length)) << length;
  }
  Harness h;
  const std::string long_message = std::string(78, 'a') + "bbbb";
  jex::ShowMessage(h.m(), long_message, MessageMode::Show);
  EXPECT_EQ(h.text(25), std::string(78, 'a') + "  ");
}

TEST(ShowMessage, ExtendedKeyComesBack) {
  Harness h("{Down}");
  EXPECT_EQ(jex::ShowMessage(h.m(), "Press any key", MessageMode::Tone), std::string("\0P", 2));
}

TEST(ShowMessage, TheCopiesDifferInTheRowBlankedAndTheTone) {
  struct Case {
    const char* name;
    jex::MessageLine line;
    bool row23_blanked;
    const char* tone;
  };
  const Case cases[] = {
      {"ShowMessage", jex::kShowMessage, true, "tone 37 1"},
      {"ShowFieldMessage", jex::kShowFieldMessage, false, "tone 37 1"},
      {"system setup", jex::kSetupMessage, true, "tone 37 0"},
  };
  for (const Case& c : cases) {
    Harness h("k");
    FillRow(h, 23, 'x');
    FillRow(h, 25, 'x');
    jex::ShowMessage(h.m(), "Hello", MessageMode::Tone, c.line);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(h.text(23), std::string(80, c.row23_blanked ? ' ' : 'x'));
    // ShowFieldMessage blanks row 25 first, so nothing of the old row is left.
    EXPECT_EQ(h.text(25, 1, 1), c.row23_blanked ? "x" : " ");
    EXPECT_EQ(h.tones(), std::vector<std::string>{c.tone});
  }
}

}  // namespace
