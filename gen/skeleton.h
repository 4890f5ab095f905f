// A skeleton file of fixed program text, cut into chunks by marker lines, with its
// conditional lines, each kept only while its condition holds. The generator that reads
// a skeleton names its marker and its conditional codes (both in the first two columns).
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dos/machine.h"

namespace jex::gen {

// The codes of a skeleton's lines. Both views point at constants that outlive every
// Skeleton using them.
struct SkeletonCodes {
  std::string_view marker;                       // e.g. "XX": ends a chunk
  std::span<const std::string_view> conditions;  // e.g. "YY", "Y'": lines kept on a condition
};

class Skeleton {
 public:
  Skeleton() = default;
  Skeleton(std::vector<std::string> lines, SkeletonCodes codes) : lines_(std::move(lines)), codes_(codes) {}

  // Reads the whole file (text, line by line); dos::Error when it cannot be read. A file
  // that cannot be a skeleton is not used: problem() then says why.
  static Skeleton Read(dos::Machine& m, const std::string& name, int file_number, SkeletonCodes codes);

  // Why the file read is no skeleton (one line of at most 66 characters), "" for none: a
  // file larger than 1 MB (not read), or one holding a NUL byte, which no text file does.
  const std::string& problem() const { return problem_; }

  // How many chunks the file holds, as the copier cuts them (markers before a chunk's
  // first line and doubled markers end nothing).
  int ChunkCount() const;
  // Lines other than markers in the first `chunks` chunks, conditional lines included.
  int LineCount(int chunks) const;

  // Copies the next chunk to `write`, up to its closing marker (consumed) or the end.
  // `kept` says, in the order of the codes' conditions, whether their lines are kept
  // (a condition left out is false); a kept line is written without its first three
  // characters. A dropped conditional line counts as taken, so the next marker still
  // ends the chunk.
  void CopyChunk(std::initializer_list<bool> kept, const std::function<void(const std::string&)>& write);
  // Every line has been copied (or skipped).
  bool at_end() const { return next_ >= lines_.size(); }
  // Copying starts again from the first line.
  void Rewind() { next_ = 0; }

 private:
  void Copy(const std::vector<bool>& kept, const std::function<void(const std::string&)>& write);

  std::vector<std::string> lines_;
  SkeletonCodes codes_;
  std::string problem_;
  size_t next_ = 0;
};

}  // namespace jex::gen
