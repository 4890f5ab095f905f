// PRINT list semantics over an output device.
#include "qbasic/run/print_writer.h"

#include <cmath>

#include "dos/error.h"
#include "qbasic/run/value.h"

namespace qbasic::run {

namespace {

constexpr int kZone = 14;

// TAB and SPC arguments: rounded; error 5 outside what QuickBASIC takes.
int Position(double n) {
  int32_t v;
  try {
    v = RoundToInteger(n);
  } catch (const dos::Error&) {
    throw dos::Error(dos::kIllegalFunctionCall);
  }
  return v;
}

}  // namespace

void PrintWriter::item(std::string_view text) {
  int width = device_.width();
  int col = device_.column();
  size_t len = device_.columns_of(text);
  if (width > 0 && col > 1 && static_cast<size_t>(col - 1) + len > static_cast<size_t>(width))
    device_.line_end();
  device_.text(text);
}

void PrintWriter::number(double value, basic::NumKind kind) {
  if (formatter_) {
    device_.text(formatter_->next(basic::UsingValue(value), kind));
    return;
  }
  item(basic::PrintedNumber(value, kind));
}

void PrintWriter::string(std::string_view text) {
  if (formatter_) {
    device_.text(formatter_->next(basic::UsingValue(std::string(text))));
    return;
  }
  item(text);
}

void PrintWriter::comma() {
  if (formatter_) return;  // inside a USING list a comma only separates values
  int width = device_.width();
  int col = device_.column();
  int next = ((col - 1) / kZone + 1) * kZone + 1;
  if (width > 0 && next > width) {
    device_.line_end();
    return;
  }
  device_.text(std::string(static_cast<size_t>(next - col), ' '));
}

void PrintWriter::tab(double n) {
  int width = device_.width();
  int target = Position(n);
  if (width > 0 && target > width) target = (target - 1) % width + 1;
  if (target < 1) target = 1;
  int col = device_.column();
  if (target < col) {
    device_.line_end();
    col = 1;
  }
  if (target > col) device_.text(std::string(static_cast<size_t>(target - col), ' '));
}

void PrintWriter::spc(double n) {
  int width = device_.width();
  int count = Position(n);
  if (count < 0) count = 0;
  if (width > 0) count %= width;
  if (count > 0) device_.text(std::string(static_cast<size_t>(count), ' '));
}

void PrintWriter::using_format(std::string format) {
  if (formatter_) device_.text(formatter_->finish());
  formatter_ = std::make_unique<basic::UsingFormatter>(std::move(format));
}

void PrintWriter::finish(bool line_end) {
  if (formatter_) {
    device_.text(formatter_->finish());
    formatter_.reset();
  }
  if (line_end) device_.line_end();
}

std::string WriteNumber(double value, basic::NumKind kind) {
  std::string s = basic::StrS(value, kind);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

}  // namespace qbasic::run
