// The items of a PRINT / LPRINT / PRINT # list on an output device: numbers with their
// sign blank and trailing blank, strings, the comma's 14-column zones, TAB, SPC, an item
// that does not fit the rest of the line starting on the next one, and USING formats
// that apply to the items after them (TAB and SPC still move the head inside them).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "basic/numbers.h"
#include "basic/print_using.h"
#include "qbasic/run/output_device.h"

namespace qbasic::run {

class PrintWriter {
 public:
  explicit PrintWriter(OutputDevice& device) : device_(device) {}

  void number(double value, basic::NumKind kind);
  void string(std::string_view text);
  void comma();           // to the next print zone
  void tab(double n);     // TAB(n)
  void spc(double n);     // SPC(n)
  // From here on values are formatted with `format`.
  void using_format(std::string format);
  bool in_using() const { return formatter_ != nullptr; }
  // Ends the statement: the format's trailing text, then a line end unless the list ended
  // with ";" or "," (or TAB / SPC).
  void finish(bool line_end);

 private:
  void item(std::string_view text);
  OutputDevice& device_;
  std::unique_ptr<basic::UsingFormatter> formatter_;
};

// WRITE's form of a number: STR$ without the sign blank.
std::string WriteNumber(double value, basic::NumKind kind);

}  // namespace qbasic::run
