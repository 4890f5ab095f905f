// A skeleton file of fixed program text, cut into chunks by marker lines ("XX" in the
// first two columns), with its conditional lines: "YY" lines kept only for a form that
// re-sorts its data file, "Y'" lines only once a MASK field has been met.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dos/machine.h"

namespace jex::gen {

class Skeleton {
 public:
  explicit Skeleton(std::vector<std::string> lines = {}) : lines_(std::move(lines)) {}

  // Reads the whole file (text, line by line); dos::Error when it cannot be read.
  static Skeleton Read(dos::Machine& m, const std::string& name, int file_number);

  // How many chunks the file holds, as the copier cuts them (markers before a chunk's
  // first line and doubled markers end nothing).
  int ChunkCount() const;
  // Lines other than markers in the first `chunks` chunks, conditional lines included.
  int LineCount(int chunks) const;

  // Copies the next chunk to `write`, up to its closing marker (consumed) or the end.
  // A dropped conditional line counts as taken, so the next marker still ends the chunk.
  void CopyChunk(bool resort, bool mask_seen, const std::function<void(const std::string&)>& write);

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace jex::gen
