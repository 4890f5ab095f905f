// The two-pass line writer of the report and inquiry generators.
#include "gen/two_pass_writer.h"

#include <stdexcept>

namespace jex::gen {

SkeletonCodes ListingSkeletonCodes() { return SkeletonCodes{"XX", {}}; }

void SourcePass::WriteSourceLine(const std::string& line) {
  writer_.Line(line);
  if (skeleton_.at_end()) writer_.DrawProgressBar();
}

void SourcePass::CopySkeletonChunk() {
  skeleton_.CopyChunk({}, [this](const std::string& line) {
    writer_.CopiedLine(line);
    writer_.DrawProgressBar();
  });
}

void SourcePass::MergeIncludeSection(std::string_view label) {
  // An empty std::function throws when called, hence the test. The sink leads back to
  // WriteSourceLine, so included lines are counted in both passes.
  if (include_) include_(label, sink());
}

long WriteTwoPasses(dos::Machine& m, int source_file, Skeleton skeleton, const SourcePass::Include& include,
                    const std::function<void(SourcePass&)>& generate) {
  SourceWriter counting = SourceWriter::Counting();
  skeleton.Rewind();
  SourcePass count_pass(counting, skeleton, include);
  // The callback runs twice, so state it changes outside the pass carries over into the write pass
  // and can make the counts differ.
  generate(count_pass);

  SourceWriter writer(m, source_file);
  writer.set_progress_estimate(static_cast<int>(counting.lines() > 0 ? counting.lines() : 1));
  // The count pass has moved through this same skeleton; without the rewind the write pass would
  // start where that one stopped.
  skeleton.Rewind();
  SourcePass write_pass(writer, skeleton, include);
  generate(write_pass);
  // Compared only after writing, so the source file has already been given its lines when this
  // throws.
  if (writer.lines() != counting.lines())
    throw std::logic_error("the write pass wrote " + std::to_string(writer.lines()) + " lines, the count pass counted " +
                           std::to_string(counting.lines()));
  return writer.lines();
}

}  // namespace jex::gen
