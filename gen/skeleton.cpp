// Reading a skeleton file and copying it chunk by chunk.
#include "gen/skeleton.h"

namespace jex::gen {

Skeleton Skeleton::Read(dos::Machine& m, const std::string& name, int file_number) {
  m.files.open(name, dos::FileMode::Input, file_number);
  std::vector<std::string> lines;
  while (!m.files.eof(file_number)) lines.push_back(m.files.line_input(file_number));
  m.files.close(file_number);
  return Skeleton(std::move(lines));
}

void Skeleton::CopyChunk(bool resort, bool mask_seen, const std::function<void(const std::string&)>& write) {
  bool taken = false;
  while (next_ < lines_.size()) {
    const std::string& line = lines_[next_++];
    const std::string k = line.substr(0, 2);
    if (k == "XX") {
      if (taken) return;
      continue;
    }
    taken = true;
    if (k == "YY" && !resort) continue;
    if (k == "Y'" && !mask_seen) continue;
    if (k == "YY" || k == "Y'") write(line.size() > 3 ? line.substr(3) : std::string());
    else write(line);
  }
}

int Skeleton::ChunkCount() const {
  Skeleton copy(lines_);
  int chunks = 0;
  while (copy.next_ < copy.lines_.size()) {
    bool any = false;
    copy.CopyChunk(true, true, [&](const std::string&) { any = true; });
    if (any) ++chunks;
  }
  return chunks;
}

int Skeleton::LineCount(int chunks) const {
  Skeleton copy(lines_);
  int lines = 0;
  for (int i = 0; i < chunks; ++i) copy.CopyChunk(true, true, [&](const std::string&) { ++lines; });
  return lines;
}

}  // namespace jex::gen
