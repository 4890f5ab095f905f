// The screen, printer and file output devices.
#include "qbasic/run/output_device.h"

#include "dos/files.h"
#include "dos/screen.h"
#include "dos/services.h"

namespace qbasic::run {

int ScreenDevice::column() const { return screen_.wrap_pending() ? screen_.cols() + 1 : screen_.col(); }

int ScreenDevice::width() const { return screen_.cols(); }

void ScreenDevice::text(std::string_view bytes) {
  size_t from = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<uint8_t>(bytes[i]);
    if (!dos::Screen::is_control(b)) continue;
    screen_.print(bytes.substr(from, i - from));
    if (b == 7)
      speaker_.beep();
    else
      screen_.control(b);
    from = i + 1;
  }
  screen_.print(bytes.substr(from));
}

void ScreenDevice::line_end() { screen_.newline(); }

void PrinterDevice::text(std::string_view bytes) {
  int limit = width();
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 32 || escape_) {
      // Control codes, and the command byte after ESC, print nothing.
      out_ += c;
      if (b == 13) column_ = 1;
      escape_ = b == 27 && !escape_;
      continue;
    }
    if (limit > 0 && column_ > limit) {
      out_ += "\r\n";
      column_ = 1;
    }
    out_ += c;
    ++column_;
  }
}

void PrinterDevice::line_end() {
  out_ += "\r\n";
  column_ = 1;
}

size_t PrinterDevice::columns_of(std::string_view bytes) const {
  size_t n = 0;
  bool escape = escape_;
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 32 && !escape) ++n;
    escape = (b == 27 && !escape);
  }
  return n;
}

void PrinterDevice::flush() {
  if (!out_.empty()) printer_.write(out_);
  out_.clear();
  head_.column = column_;
  head_.escape = escape_;
}

FileDevice::FileDevice(dos::FileTable& files, int number, int width)
    : files_(files), number_(number), width_(width), column_(files.column(number)) {}

void FileDevice::text(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\r' || c == '\n') {
      out_ += c;
      column_ = 1;
      continue;
    }
    if (width_ > 0 && column_ > width_) line_end();
    out_ += c;
    ++column_;
  }
}

void FileDevice::line_end() {
  out_ += "\r\n";
  column_ = 1;
}

void FileDevice::flush() {
  if (!out_.empty()) files_.write(number_, out_);
  out_.clear();
}

}  // namespace qbasic::run
