// The run of JEX3 from start to hand-over: the settings, the active data base, the
// warning, the checks made before any file is written, the files, the batch file and the
// source, the summary and the exit box.
#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/error_trap.h"
#include "common/popup_box.h"
#include "common/reserved_name.h"
#include "common/title_box.h"
#include "common/records/form_file.h"
#include "dos/extended_keys.h"
#include "formgen/form_check.h"
#include "formgen/generator.h"
#include "formgen/program.h"
#include "gen/data_file_fit.h"
#include "gen/refusal.h"
#include "gen/source_check.h"
#include "gen/summary_lines.h"

void RunJex3(dos::Machine& m) { jex::formgen::FormGenerator(m).Run(); }

namespace jex::formgen {

namespace {

constexpr long kMinimumFormBytes = 358;  // the header, the stamp and two field records
constexpr std::string_view kContinueLine = "Press <Enter> to continue or any other key to exit.     ";

// Lines estimated besides the skeleton's and the fields': the header comment and the
// fixed generated lines (record clearing, record access, the re-sort block).
constexpr int kFixedGeneratedLines = 100;

}  // namespace

void FormGenerator::Run() {
  RunWithErrorTrap(m_, kFormGeneratorTrap, program_dir_, [this] { Body(); });
}

void FormGenerator::Body() {
  dos::Screen& screen = m_.screen;
  screen.color(15, 9);
  screen.cls();
  settings_ = gen::ReadGeneratorSettings(m_, kSettingsFile);
  program_dir_ = settings_.program_dir;
  merge_flag_ = settings_.merge;

  const std::string name = gen::ActiveDataBase(m_, highlight_, gen::RefusalTone::ErrorTone);
  if (name.empty()) StartEditor();
  names_ = NamesFor(name, settings_);
  DrawTitleBox(screen, "          Jexforge", "    Form Source Generator", kGeneratorTitleBox);
  if (!WarningAccepted()) StartEditor();
  BlankBottomRows();
  if (!ExtensionsAccepted() || !FormAccepted() || !SkeletonLoaded() || !DataFileAccepted()) StartEditor();
  // The outputs are written as temporaries, which a run that fails (or leaves by the
  // error trap) removes, leaving the old files as they were.
  gen::OutputSet outputs(m_);
  OpenOutputs(outputs);

  screen.locate(24, 20);
  screen.color(0, 15);
  const int pad = std::max(13 - static_cast<int>(names_.source.size()), 0);
  screen.print("Creating source lines in file" + std::string(static_cast<size_t>(pad), ' ') + names_.source);
  screen.color(15, 9);

  // The skeleton in hand, its own length replaces the fixed count of lines the estimate
  // once assumed for it; each field adds its generated lines.
  const int estimate =
      skeleton_.LineCount(kChunks) + kFixedGeneratedLines + 14 * kept_.letters + 19 * kept_.numbers;
  writer_.set_progress_estimate(estimate);

  screen.view_print(6, 22);
  WriteBatchFile(outputs);
  WriteSource();
  if (!gen::CommitCheckedSource(m_, outputs, {names_.source, names_.rejected}, highlight_)) StartEditor();
  ShowSummary();
  ExitBox();
  StartEditor();
}

bool FormGenerator::WarningAccepted() {
  highlight_ = -4;
  BottomPopUpBox(m_.screen, highlight_, "  JEX - WARNING  ",
                 "JEX is about to create several new files on your system. The",
                 "files will be named " + names_.DB + " with extensions of: " + settings_.data_ext + ", " +
                     settings_.source_ext + " and BAT.",
                 kContinueLine);
  return EnterToContinue();
}

// Rows 21 to 25, where the boxes stand, blanked (80 blanks each, no line end).
void FormGenerator::BlankBottomRows() {
  for (int row = 21; row <= 25; ++row) {
    m_.screen.locate(row, 1);
    m_.screen.print(std::string(80, ' '));
  }
}

// The word "Enter" of a box's last line blinks until a key comes; true for Enter.
bool FormGenerator::EnterToContinue() {
  m_.screen.color(27, 9);
  m_.screen.locate(24, 14);
  m_.screen.print("Enter");
  m_.screen.color(7, 9);
  return m_.keyboard.wait_key() == "\r";
}

// A data file that the new records do not fit (a field was added or changed since it was
// written) is only read by the new program: the user hears so before anything is written.
bool FormGenerator::DataFileAccepted() {
  if (!m_.fs.exists(names_.data)) return true;
  std::vector<FieldDefinitionRecord> records;
  for (const KeptField& f : kept_.fields) records.push_back(f.record);
  const int length = gen::DataRecordLength(records);
  m_.files.open(names_.data, dos::FileMode::Input, kDataFile);
  const long bytes = m_.files.lof(kDataFile);
  m_.files.close(kDataFile);
  if (bytes % length == 0) return true;
  highlight_ = -4;
  BottomPopUpBox(m_.screen, highlight_, "  JEX - WARNING  ",
                 names_.data + " does not fit the new record length of " + std::to_string(length) + " bytes:",
                 "the new program will only read it. Export it with the old one.", kContinueLine);
  if (!EnterToContinue()) return false;
  BlankBottomRows();
  return true;
}

void FormGenerator::Refuse(std::string_view title, std::string_view line1, std::string_view line2,
                           std::string_view line3) {
  gen::Refuse(m_, highlight_, gen::RefusalTone::ErrorTone, title, line1, line2, line3);
}

// Extensions that would make the source or the new program's data file overwrite another
// file of the data base are refused before anything is opened.
bool FormGenerator::ExtensionsAccepted() {
  std::optional<std::string> problem = ExtensionProblem(settings_, names_.DB);
  // The new program's data file counts with the outputs: it must not hit the suite's files.
  const std::string outputs[] = {names_.source, names_.batch, names_.merge, names_.rejected, names_.data};
  const std::string kept[] = {names_.form, names_.include};
  if (!problem) problem = OutputNamesProblem(outputs, kept);
  if (!problem) return true;
  Refuse("JEX - Setup Error", *problem, "Change it in the system setup, then make the program again.",
         "Press <Enter> to exit.");
  return false;
}

// The form is checked before any output file is created or emptied, so a refused run
// leaves the outputs of an earlier run as they were.
bool FormGenerator::FormAccepted() {
  m_.files.open(names_.form, dos::FileMode::Random, kFormFile, kFormRecordLength);
  const long length = m_.files.lof(kFormFile);
  if (length >= kMinimumFormBytes) kept_ = ReadKeptFields(m_, kFormFile);
  if (length < kMinimumFormBytes || kept_.fields.empty()) {
    Refuse(" JEX - USE Error ", "You have not entered the minimum number of prompts in Option one. ",
           "JEX requires that at least 2 prompts be defined. The first prompt ",
           "will become the index.  Press <Enter> to exit.                    ");
    return false;
  }
  if (const std::optional<std::string> problem = FormProblem(names_.db, kept_)) {
    Refuse(" JEX - USE Error ", *problem, "Change it in Option one, then make the program again.",
           "Press <Enter> to exit.");
    return false;
  }
  header_ = FormHeaderRecord::FromBytes(GetFormRecord(m_.files, kFormFile, 1));
  stamp_ = FormStampRecord::FromBytes(GetFormRecord(m_.files, kFormFile, 2));
  return true;
}

// A missing skeleton, or one of fewer than 42 chunks, would give a cut-off program.
bool FormGenerator::SkeletonLoaded() {
  const gen::SkeletonNeed need{kSkeletonFile, kMaintSkeletonCodes, kChunks, gen::RefusalTone::ErrorTone};
  std::optional<gen::Skeleton> skeleton = gen::LoadSkeleton(m_, highlight_, names_.skeleton, need);
  if (!skeleton) return false;
  skeleton_ = std::move(*skeleton);
  return true;
}

void FormGenerator::OpenOutputs(gen::OutputSet& outputs) {
  writer_.OpenSource(outputs, names_.source);
  include_open_ = true;
  ResumeAfterFileNotFound(kFormGeneratorTrap, include_open_,
                          [this] { m_.files.open(names_.include, dos::FileMode::Input, kIncludeFile); });
  if (merge_flag_) writer_.OpenMergeFile(outputs, names_.merge, kMergeFile);
}

void FormGenerator::ShowSummary() {
  gen::SummaryLines summary(m_.screen, 29);
  std::string data_line = summary.Labelled("Data file name:", names_.data);
  if (merge_flag_) data_line += summary.Labelled("Merge file name:", names_.merge);
  summary.Line("");
  summary.Line(summary.Labelled("Program name:", names_.source) + summary.Labelled("Batch file name:", names_.batch));
  summary.Line(data_line);
  summary.Line("");
  summary.Item("Title:", basic::FixedWidth(header_.title, 25));
  summary.Item("Sub Title:", basic::FixedWidth(header_.sub_title, 25));
  summary.Line("");
  summary.Item("Author:", basic::FixedWidth(header_.author, 25));
  summary.Line("");
  summary.Line("     Number of Source lines:" +
               basic::PrintedNumber(static_cast<double>(writer_.lines()), basic::NumKind::Long));
  summary.Line("");
  summary.Item("Use file name:", names_.DB + ".USE");
  summary.StampAndEnd(stamp_);
}

void FormGenerator::ExitBox() {
  dos::Screen& screen = m_.screen;
  screen.view_print_reset();
  BottomPopUpBox(screen, highlight_, "JEX Help - <Exit>",
                 "JEX has finished creating the Quickbasic source code for the new ",
                 "program. Press the Right Arrow to compile/interpret the program.",
                 "Press <Enter> for the menu or Left Arrow restores previous screen.");
  screen.color(27, 9);
  screen.locate(23, 26);
  screen.print("Right Arrow");
  screen.color(7, 9);
  const std::string key = m_.keyboard.wait_key();
  m_.files.close_all();
  if (dos::ScanCode(key) == dos::kScanRight) m_.launcher.shell(m_, names_.batch);
}

void FormGenerator::StartEditor() {
  m_.files.close_all();
  m_.launcher.hand_over(m_, program_dir_ + "JEX2");
}

}  // namespace jex::formgen
