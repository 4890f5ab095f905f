// Where a source generator's program lines go: each line echoed to the screen, written
// to the source file with CR LF and counted; the merge lines to the merge file when the
// settings ask for one; and the progress bar drawn from the count. A generator that
// counts its lines first (a count pass, then the write pass) gives the count pass a
// counting writer: the same calls, the same count, nothing shown or written.
#pragma once

#include <string>
#include <string_view>

#include "dos/machine.h"
#include "gen/output_set.h"

namespace jex::gen {

// The cells of the progress bar after `lines` lines at the progress scale `scale` (1 / the
// estimated lines): the share written, in percent rounded halves to even, times 0.42,
// rounded the same way, and never more than the bar's 42 cells.
int ProgressBarCells(long lines, float scale);

class SourceWriter {
 public:
  // Writes to the source file open as `source_file`.
  SourceWriter(dos::Machine& m, int source_file) : m_(&m), source_file_(source_file) {}
  // The count pass's writer: counts every line, shows and writes nothing.
  static SourceWriter Counting() { return SourceWriter(); }

  // From now on the merge lines go to the merge file open as `merge_file`.
  void set_merge_file(int merge_file) { merge_file_ = merge_file; }

  // A generator's run opens its files through the run's outputs (as temporaries that
  // replace the old files only when the run succeeds): the source under the writer's
  // number, the merge file under `merge_file`.
  void OpenSource(OutputSet& outputs, std::string_view source) { outputs.Open(source, source_file_); }
  void OpenMergeFile(OutputSet& outputs, std::string_view merge, int merge_file) {
    outputs.Open(merge, merge_file);
    set_merge_file(merge_file);
  }
  bool merging() const { return merge_file_ != 0; }

  // A program line: shown, written, counted.
  void Line(const std::string& line);
  // A line copied from a skeleton by the two-pass writer: written and counted like a
  // program line, but shown without a line end, so copied lines run together on the screen.
  void CopiedLine(const std::string& line);
  // A line of the merge file only (nothing when there is none).
  void MergeLine(const std::string& line);
  // A program line that the merge file takes as well.
  void Both(const std::string& line);

  long lines() const { return lines_; }  // program lines so far

  // The bar on row 25 from column 20, 42 cells of character 178 in the current colour,
  // grown to the share of `estimate` lines written so far (it never shrinks).
  void set_progress_estimate(int estimate) { progress_scale_ = 1.0f / static_cast<float>(estimate); }
  void DrawProgressBar();

 private:
  SourceWriter() = default;

  dos::Machine* m_ = nullptr;  // null for a counting writer
  int source_file_ = 0;
  int merge_file_ = 0;         // 0: no merge file
  long lines_ = 0;
  float progress_scale_ = 0;
  int bar_cells_ = 0;          // cells drawn so far
};

}  // namespace jex::gen
