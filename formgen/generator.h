// The form source generator JEX3: one run from the warning box to the hand-over, with
// its run state (the source writer with its line counter and progress bar, the include,
// merge and mask-seen flags, the format table, the kept fields and the form's records),
// its line writers and the emitters of the generated blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/machine.h"
#include "common/records/form_records.h"
#include "formgen/kept_fields.h"
#include "formgen/file_names.h"
#include "gen/file_numbers.h"
#include "gen/output_set.h"
#include "gen/skeleton.h"
#include "gen/source_writer.h"

namespace jex::formgen {

// The codes of maint.skl: "XX" ends a chunk; "YY" lines are kept for a form that re-sorts
// its data file, "Y'" lines once a MASK field has been met (in this order).
inline constexpr std::string_view kMaintConditions[] = {"YY", "Y'"};
inline constexpr gen::SkeletonCodes kMaintSkeletonCodes{"XX", kMaintConditions};

class FormGenerator : public gen::GeneratorFileNumbers {
 public:
  explicit FormGenerator(dos::Machine& m) : m_(m) {}
  FormGenerator(const FormGenerator&) = delete;
  FormGenerator& operator=(const FormGenerator&) = delete;

  // The whole run under the generator's error trap; it ends by starting JEX2 (or, from
  // the trap, JEX4).
  void Run();

  // Its own file numbers beside the shared ones.
  static constexpr int kMergeFile = 6;
  static constexpr int kDataFile = 8;  // the new program's data file, only measured
  static constexpr int kChunks = 42;

 private:
  // The run's steps and screens (driver.cpp).
  void Body();
  bool WarningAccepted();
  bool ExtensionsAccepted();
  bool FormAccepted();
  bool SkeletonLoaded();
  bool DataFileAccepted();
  bool EnterToContinue();
  void BlankBottomRows();
  void OpenOutputs(gen::OutputSet& outputs);
  void ShowSummary();
  void ExitBox();
  [[noreturn]] void StartEditor();
  void Refuse(std::string_view title, std::string_view line1, std::string_view line2, std::string_view line3);

  // The skeleton copier, the include merge and the outputs (generator.cpp).
  void CopySkeletonChunk();
  void CopySkeletonLine(const std::string& line);
  void Merge(std::string_view label);
  void WriteBatchFile(gen::OutputSet& outputs);
  void WriteSource();

  // The generated blocks after each chunk (emit_declarations.cpp, emit_input.cpp,
  // emit_exit.cpp).
  void EmitRecordType();
  void EmitIndexTypeHead();
  void EmitIndexKey();
  void EmitDeclarations();
  void EmitDataFileOpen();
  void EmitRecordCount();
  void EmitIndexDeclaration();
  void EmitIndexRead();
  void EmitIndexKeyAssignment();
  void EmitTitleBoxPosition();
  void EmitTitleBoxLines();
  void EmitFieldPrompts();
  void EmitRecordClearing();
  void EmitNewKeyInput();
  void EmitNewKeyTests();
  void EmitFieldDispatch();
  void EmitDeleteMark();
  void EmitExportRemoval();
  void EmitRecordReread();
  void EmitInputBlocks();
  void EmitInputBlock(const KeptField& field, size_t k);
  void EmitLastFieldTest();
  void EmitLastFieldNumber();
  void EmitRecordRewrite();
  void EmitKeySearchTest();
  void EmitKeyAssignment();
  void EmitFoundRecordRead();
  void EmitFoundRecordRestore();
  void EmitExit();
  void EmitValueClearing();
  void EmitValueDisplay();
  void EmitExportOpen();
  void EmitExportRecord();
  void EmitRecordAppend();
  void EmitNewIndexKey();
  void EmitStepRewrite();
  void EmitStepRead();
  void EmitStepRestore();
  void EmitPrintLines();
  void EmitResort();
  void EmitSortComparison();
  void CheckCode(const KeptField& field, std::string_view position, std::string_view value, std::string_view label);

  std::string Record() const { return names_.db; }
  std::string Key() const { return kept_.key().var; }

  dos::Machine& m_;
  gen::GeneratorSettings settings_;
  FileNames names_;
  std::string program_dir_;  // the trap's prefix of JEX4, known once the settings are read

  // Run state.
  gen::SourceWriter writer_{m_, kSourceFile};  // the source and merge lines, the count, the bar
  bool include_open_ = false;  // the include file opened; cleared when it is missing
  bool merge_flag_ = false;
  bool mask_seen_ = false;
  std::vector<std::string> formats_;  // the numeric format names, in order of first use
  KeptFields kept_;
  FormHeaderRecord header_;
  FormStampRecord stamp_;
  gen::Skeleton skeleton_;
  int16_t highlight_ = 0;
};

}  // namespace jex::formgen
