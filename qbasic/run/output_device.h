// Where PRINT, LPRINT, PRINT # and WRITE send their text: the screen, the printer (with a
// tracked head column and WIDTH LPRINT) or an open file. Each keeps its column so that
// commas, TAB and SPC can be worked out.
#pragma once

#include <string>
#include <string_view>

namespace dos {
class Screen;
class Speaker;
class Printer;
class FileTable;
}  // namespace dos

namespace qbasic::run {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // The 1-based column the next character goes to; width + 1 when a wrap is pending.
  virtual int column() const = 0;
  // The line width, 0 when unlimited.
  virtual int width() const = 0;
  // Text as it is printed (wrapping at the width is the device's own).
  virtual void text(std::string_view bytes) = 0;
  virtual void line_end() = 0;
  // How many columns `bytes` take on this device (the printer skips control codes).
  virtual size_t columns_of(std::string_view bytes) const { return bytes.size(); }
};

// The screen: a CP437 glyph per byte, except the control characters the screen acts on
// and the bell (a beep); column 80 leaves the wrap pending.
class ScreenDevice : public OutputDevice {
 public:
  ScreenDevice(dos::Screen& screen, dos::Speaker& speaker) : screen_(screen), speaker_(speaker) {}
  int column() const override;
  int width() const override;
  void text(std::string_view bytes) override;
  void line_end() override;

 private:
  dos::Screen& screen_;
  dos::Speaker& speaker_;
};

// The printer's head: kept between statements by the interpreter.
struct PrinterHead {
  int column = 1;   // LPOS
  int width = 80;   // WIDTH LPRINT; 255 means unlimited
  bool escape = false;  // the last byte sent was ESC: the next one is its command
};

// LPRINT: collects one statement's bytes and sends them at once (so a statement retried
// after error 25 prints its line again, not half of it twice). Control characters below
// 32 are sent raw and do not move the head, except CR, which returns it to column 1; the
// byte after an ESC is a printer command and does not move it either.
class PrinterDevice : public OutputDevice {
 public:
  PrinterDevice(dos::Printer& printer, PrinterHead& head)
      : printer_(printer), head_(head), column_(head.column), escape_(head.escape) {}
  int column() const override { return column_; }
  int width() const override { return head_.width >= 255 ? 0 : head_.width; }
  void text(std::string_view bytes) override;
  void line_end() override;
  size_t columns_of(std::string_view bytes) const override;
  // Sends the bytes; the head moves only when the printer took them.
  void flush();

 private:
  dos::Printer& printer_;
  PrinterHead& head_;
  int column_;
  bool escape_;
  std::string out_;
};

// PRINT # and WRITE #: lines end in CR LF; the statement's text goes to the file at once.
// WIDTH #n sets a line width (0: unlimited).
class FileDevice : public OutputDevice {
 public:
  FileDevice(dos::FileTable& files, int number, int width = 0);
  int column() const override { return column_; }
  int width() const override { return width_; }
  void text(std::string_view bytes) override;
  void line_end() override;
  void flush();

 private:
  dos::FileTable& files_;
  int number_;
  int width_;
  int column_;
  std::string out_;
};

}  // namespace qbasic::run
