// The form generator's skeleton copier, include merge, batch file and the order of the 42 chunks with the blocks generated after each.
#include "formgen/generator.h"

#include "common/error_trap.h"
#include "gen/batch_file.h"
#include "gen/include_sections.h"
#include "gen/source_header.h"
#include "gen/source_text.h"

namespace jex::formgen {

void FormGenerator::CopySkeletonChunk() {
  const bool resort = header_.resort_flag == 'Y' || header_.resort_flag == 'y';
  skeleton_.CopyChunk({resort, mask_seen_}, [this](const std::string& line) { CopySkeletonLine(line); });
}

void FormGenerator::CopySkeletonLine(const std::string& line) {
  writer_.Line(line);
  writer_.DrawProgressBar();
}

void FormGenerator::Merge(std::string_view label) {
  if (!include_open_) return;
  const gen::IncludeFile include{names_.include, kIncludeFile, gen::kFormKnownLabels};
  ResumeAfterFileNotFound(kFormGeneratorTrap, include_open_, [&] {
    gen::MergeIncludeSection(m_, include, label, [this](const std::string& line) { writer_.Line(line); });
  });
}

void FormGenerator::WriteBatchFile(gen::OutputSet& outputs) {
  gen::WriteBatchFile(m_, outputs, names_.batch, kBatchFile, settings_, {names_.source, names_.DB, names_.db});
}

void FormGenerator::WriteSource() {
  gen::SourceHeaderInput header{gen::SourceHeaderKind::Form, names_.DB, header_, stamp_, "", m_.clock.date_text(),
                           m_.clock.time_text()};
  gen::WriteSourceHeader(header, [this](const std::string& line) { writer_.Line(line); });

  using Emitter = void (FormGenerator::*)();
  // The block generated after each chunk; chunk 28's block copies chunk 29 itself.
  static constexpr Emitter kAfter[kChunks] = {
      &FormGenerator::EmitRecordType,       &FormGenerator::EmitIndexTypeHead,
      &FormGenerator::EmitIndexKey,         &FormGenerator::EmitDeclarations,
      &FormGenerator::EmitDataFileOpen,     &FormGenerator::EmitRecordCount,
      &FormGenerator::EmitIndexDeclaration, &FormGenerator::EmitIndexRead,
      &FormGenerator::EmitIndexKeyAssignment, &FormGenerator::EmitTitleBoxPosition,
      &FormGenerator::EmitTitleBoxLines,    &FormGenerator::EmitFieldPrompts,
      &FormGenerator::EmitRecordClearing,   &FormGenerator::EmitNewKeyInput,
      &FormGenerator::EmitNewKeyTests,      &FormGenerator::EmitFieldDispatch,
      &FormGenerator::EmitDeleteMark,       &FormGenerator::EmitExportRemoval,
      &FormGenerator::EmitRecordReread,     &FormGenerator::EmitInputBlocks,
      &FormGenerator::EmitLastFieldTest,    &FormGenerator::EmitLastFieldNumber,
      &FormGenerator::EmitRecordRewrite,    &FormGenerator::EmitKeySearchTest,
      &FormGenerator::EmitKeyAssignment,    &FormGenerator::EmitFoundRecordRead,
      &FormGenerator::EmitFoundRecordRestore, &FormGenerator::EmitExit,
      nullptr,                              &FormGenerator::EmitValueClearing,
      &FormGenerator::EmitValueDisplay,     &FormGenerator::EmitExportOpen,
      &FormGenerator::EmitExportRecord,     &FormGenerator::EmitRecordAppend,
      &FormGenerator::EmitNewIndexKey,      &FormGenerator::EmitStepRewrite,
      &FormGenerator::EmitStepRead,         &FormGenerator::EmitStepRestore,
      &FormGenerator::EmitPrintLines,       &FormGenerator::EmitResort,
      &FormGenerator::EmitSortComparison,   nullptr};
  for (int chunk = 1; chunk <= kChunks; ++chunk) {
    if (chunk == 29) continue;
    CopySkeletonChunk();
    if (const Emitter emit = kAfter[chunk - 1]) (this->*emit)();
  }
}

}  // namespace jex::formgen
