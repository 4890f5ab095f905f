// Reading a skeleton file and copying it chunk by chunk.
#include "gen/skeleton.h"

namespace jex::gen {

namespace {
constexpr long kLargestSkeleton = 1024 * 1024;
}  // namespace

Skeleton Skeleton::Read(dos::Machine& m, const std::string& name, int file_number, SkeletonCodes codes) {
  m.files.open(name, dos::FileMode::Input, file_number);
  // The length is tested before the first line is read, so an oversized file never fills memory.
  // Exactly 1,048,576 bytes still passes.
  if (m.files.lof(file_number) > kLargestSkeleton) {
    m.files.close(file_number);
    Skeleton refused({}, codes);
    refused.problem_ = "The skeleton file is larger than 1 MB:";
    return refused;
  }
  std::vector<std::string> lines;
  bool nul = false;
  while (!m.files.eof(file_number)) {
    lines.push_back(m.files.line_input(file_number));
    // One NUL in any line marks the whole file; reading still goes on to the end, and the lines
    // stay in the skeleton beside the problem text.
    nul = nul || lines.back().find('\0') != std::string::npos;
  }
  m.files.close(file_number);
  Skeleton skeleton(std::move(lines), codes);
  if (nul) skeleton.problem_ = "The skeleton file holds NUL bytes: it is damaged.";
  return skeleton;
}

void Skeleton::CopyChunk(std::initializer_list<bool> kept, const std::function<void(const std::string&)>& write) {
  Copy(std::vector<bool>(kept), write);
}

void Skeleton::Copy(const std::vector<bool>& kept, const std::function<void(const std::string&)>& write) {
  bool taken = false;
  while (next_ < lines_.size()) {
    // The position moves on before the line is looked at, so a marker that ends the chunk is
    // already consumed and the next call starts behind it.
    const std::string& line = lines_[next_++];
    const std::string_view k = std::string_view(line).substr(0, 2);
    if (k == codes_.marker) {
      // A marker ends a chunk only after some other line was taken. With marker "XX", the lines
      // XX, A, XX, XX, B give two chunks, A and B.
      if (taken) return;
      continue;
    }
    taken = true;
    size_t condition = 0;
    while (condition < codes_.conditions.size() && codes_.conditions[condition] != k) ++condition;
    if (condition == codes_.conditions.size()) {
      write(line);
    } else if (condition < kept.size() && kept[condition]) {
      // The two code characters and the one after them are cut: "YY PRINT" becomes "PRINT", while
      // a bare "YY" becomes an empty line.
      write(line.size() > 3 ? line.substr(3) : std::string());
    }
  }
}

// Counts by running the copier on a copy, so the caller's position stays put. All conditions are
// on, so a chunk made only of conditional lines counts too; a last pass that meets nothing but
// markers writes nothing and does not.
int Skeleton::ChunkCount() const {
  Skeleton copy(*this);
  copy.next_ = 0;
  const std::vector<bool> all(codes_.conditions.size(), true);
  int chunks = 0;
  while (copy.next_ < copy.lines_.size()) {
    bool any = false;
    copy.Copy(all, [&](const std::string&) { any = true; });
    if (any) ++chunks;
  }
  return chunks;
}

int Skeleton::LineCount(int chunks) const {
  Skeleton copy(*this);
  copy.next_ = 0;
  const std::vector<bool> all(codes_.conditions.size(), true);
  int lines = 0;
  // Asking for more chunks than there are is harmless: the extra passes start at the end and add
  // no lines.
  for (int i = 0; i < chunks; ++i) copy.Copy(all, [&](const std::string&) { ++lines; });
  return lines;
}

}  // namespace jex::gen
