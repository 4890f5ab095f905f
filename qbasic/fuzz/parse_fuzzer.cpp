// libFuzzer target: any bytes through the lexer, parser and resolver, and the
// diagnostic listing; nothing may crash, hang or leak, and whatever loads must keep
// the program model's promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qbasic/front/dump.h"
#include "qbasic/front/front.h"
#include "qbasic/front/validate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  qbasic::front::LoadResult result = qbasic::front::Load(source, "FUZZ.BAS");
  if (result.ok()) {
    (void)qbasic::front::Dump(*result.program);
    // A program that loads must keep the model's promises to the run time.
    if (!qbasic::front::ValidateProgram(*result.program).empty()) __builtin_trap();
  } else {
    (void)qbasic::front::FormatDiagnostics(source, "FUZZ.BAS", result.diagnostics);
  }
  return 0;
}
