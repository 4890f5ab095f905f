// Loading sources through the front end.
#include "qbasic/run/program_loader.h"

#include <fstream>
#include <iterator>

#include "basic/text.h"
#include "qbasic/front/front.h"

namespace qbasic::run {

std::optional<LoadedProgram> LoadProgram(const std::filesystem::path& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(host_path, ec)) return std::nullopt;
  LoadedProgram p;
  p.source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  p.module_name = basic::UCase(host_path.filename().string());
  front::LoadResult r = front::Load(p.source, p.module_name);
  p.diagnostics = std::move(r.diagnostics);
  p.program = std::move(r.program);
  if (!p.program && p.diagnostics.empty()) p.diagnostics.push_back(front::Diagnostic{1, 1, "Syntax error"});
  return p;
}

std::string SourceLine(const std::string& source, uint32_t line) {
  size_t start = 0;
  for (uint32_t l = 1; l < line; ++l) {
    size_t nl = source.find('\n', start);
    if (nl == std::string::npos) return {};
    start = nl + 1;
  }
  size_t end = source.find('\n', start);
  std::string text = source.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace qbasic::run
