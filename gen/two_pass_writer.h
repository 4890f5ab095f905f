// The report and inquiry generators' line writer: the whole generation runs twice, a
// count pass that only counts its lines and a write pass that writes them to the source
// file, echoes them in the scroll window and draws the progress bar from the share of
// the counted lines written. Every line goes through WriteSourceLine (a generated line)
// or CopySkeletonChunk (the skeleton's next chunk).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dos/machine.h"
#include "gen/skeleton.h"
#include "gen/source_text.h"
#include "gen/source_writer.h"

namespace jex::gen {

// The skeletons of the report and inquiry programs: chunks end at "XX" lines.
SkeletonCodes ListingSkeletonCodes();

class SourcePass {
 public:
  // `include` merges an include section into the pass (through WriteSourceLine); empty
  // when the program has no include file.
  using Include = std::function<void(std::string_view label, const LineSink& write)>;

  SourcePass(SourceWriter& writer, Skeleton& skeleton, Include include)
      : writer_(writer), skeleton_(skeleton), include_(std::move(include)) {}

  // A generated line: shown on its own screen line; the bar is redrawn only once the
  // skeleton's last chunk has been copied.
  void WriteSourceLine(const std::string& line);
  // The skeleton's next chunk: each line written, shown without a line end, the bar
  // redrawn after each.
  void CopySkeletonChunk();
  // The include section under `label` ("BEFORESCREEN:"), when there is an include file.
  void MergeIncludeSection(std::string_view label);
  LineSink sink() {
    return [this](const std::string& line) { WriteSourceLine(line); };
  }

 private:
  SourceWriter& writer_;
  Skeleton& skeleton_;
  Include include_;
};

// Runs `generate` in a count pass and then in a write pass to the source file open as
// `source_file`, the skeleton read from its start in each; returns the lines written.
// The two passes must take the same path: a different count throws std::logic_error
// (an internal error of the generator), so the bar never runs past its 42 cells.
long WriteTwoPasses(dos::Machine& m, int source_file, Skeleton skeleton, const SourcePass::Include& include,
                    const std::function<void(SourcePass&)>& generate);

}  // namespace jex::gen
