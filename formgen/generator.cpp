// The form generator's line writers, skeleton copier, progress bar, include merge, batch
// file and the order of the 42 chunks with the blocks generated after each.
#include "formgen/generator.h"

#include <algorithm>

#include "basic/numbers.h"
#include "common/error_trap.h"
#include "gen/include_sections.h"
#include "gen/source_header.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {
constexpr int kBarRow = 25;
constexpr int kBarColumn = 20;
constexpr int kBarCells = 42;
}  // namespace

void FormGenerator::WriteSourceLine() {
  m_.screen.print(current_line_);
  m_.screen.newline();
  m_.files.write(kSourceFile, current_line_ + "\r\n");
  ++line_counter_;
}

void FormGenerator::WriteSourceLine(std::string line) {
  current_line_ = std::move(line);
  WriteSourceLine();
}

void FormGenerator::WriteMergeLine(std::string line) {
  if (merge_flag_) m_.files.write(kMergeFile, line + "\r\n");
}

void FormGenerator::WriteBoth(std::string line) {
  WriteSourceLine(line);
  WriteMergeLine(std::move(line));
}

void FormGenerator::CopySkeletonChunk() {
  const bool resort = header_.resort_flag == 'Y' || header_.resort_flag == 'y';
  skeleton_.CopyChunk({resort, mask_seen_}, [this](const std::string& line) { CopySkeletonLine(line); });
}

void FormGenerator::CopySkeletonLine(const std::string& line) {
  WriteSourceLine(line);
  DrawProgressBar();
}

int ProgressBarCells(long lines, float scale) {
  const double percent = basic::RoundHalfEven(static_cast<double>(lines) * scale * 100);
  return static_cast<int>(std::clamp(basic::RoundHalfEven(percent * 0.42), 0.0, double{kBarCells}));
}

void FormGenerator::DrawProgressBar() {
  const int cells = ProgressBarCells(line_counter_, static_cast<float>(progress_scale_));
  const uint8_t attr = m_.screen.attribute();
  for (int i = bar_cells_; i < cells; ++i) m_.screen.put(kBarRow, kBarColumn + i, 178, attr);
  bar_cells_ = std::max(bar_cells_, cells);
}

void FormGenerator::Merge(std::string_view label) {
  if (include_flag_ != "I") return;
  const gen::IncludeFile include{names_.include, kIncludeFile, gen::kFormKnownLabels};
  ResumeAfterFileNotFound(kFormGeneratorTrap, include_flag_, [&] {
    gen::MergeIncludeSection(m_, include, label, [this](const std::string& line) { WriteSourceLine(line); });
  });
}

void FormGenerator::WriteBatchFile() {
  const std::string& c = settings_.compiler_dir;
  std::vector<std::string> lines;
  if (!c.empty()) {
    const std::string compile = c + "BC " + names_.source + " /E/X/O/T/C:512;";
    lines = {"@echo off", "CLS", compile, c + "LINK /EX " + names_.DB + "," + names_.DB + ",," + c + "BCOM45",
             names_.db, "exit"};
    m_.screen.print(compile);
    m_.screen.newline();
  } else {
    lines = {"CLS", settings_.qbasic_dir + "QBASIC /RUN " + names_.source, "CLS", "exit"};
  }
  for (const std::string& line : lines) m_.files.write(kBatchFile, line + "\r\n");
}

void FormGenerator::WriteSource() {
  gen::SourceHeaderInput header{gen::SourceHeaderKind::Form, names_.DB, header_, stamp_, "", m_.clock.date_text(),
                           m_.clock.time_text()};
  gen::WriteSourceHeader(header, [this](const std::string& line) { WriteSourceLine(line); });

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
