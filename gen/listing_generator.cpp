// The shared run of the report and inquiry generators (see listing_generator.h).
#include "gen/listing_generator.h"

#include <algorithm>
#include <stdexcept>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/definitions/definition_record.h"
#include "common/popup_box.h"
#include "common/records/form_file.h"
#include "common/reserved_name.h"
#include "common/title_box.h"
#include "dos/extended_keys.h"
#include "gen/batch_file.h"
#include "gen/include_sections.h"
#include "gen/output_set.h"
#include "gen/refusal.h"
#include "gen/source_check.h"
#include "gen/summary_lines.h"

namespace jex::gen {

namespace {

// Takes a generator from its start screen through one definition, or the whole definition file, to
// the hand-over to the editor. Run calls Body, inside the error trap when the kind has one; Body
// finds the data base, opens the definition file and lets ChooseDefinition return a record number
// or set all_. GenerateOne then refills the form members through FormRead, has the derived class
// check them in Prepare, and writes source and batch file through an OutputSet that is committed
// last. StartEditor does not return, so the code after a failed check counts on the run having
// ended there.
constexpr long kMinimumFormBytes = 358;  // the header, the stamp and two field records
constexpr size_t kAnswerWidth = 40;

// Changes only the ASCII letters A to Z, so 'D' becomes 'd' and digits, punctuation and bytes
// above 127 pass unchanged, whatever the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// A text of blanks only gives an empty string; the test for npos is needed because substr(npos)
// would throw. "  12 " gives "12".
std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : basic::RTrim(text.substr(first));
}

// A line typed at the cursor, ended by Enter: Backspace takes back the last character;
// extended keys and other control keys are not taken.
std::string ReadTypedLine(dos::Machine& m) {
  std::string line;
  for (;;) {
    const std::string key = m.keyboard.wait_key();
    if (key == "\r") return line;
    if (key == "\b") {
      if (line.empty()) continue;
      line.pop_back();
      // Printing the blank moves the cursor on, so it is set back a second time for the next
      // character to land on the erased place.
      const auto [row, col] = m.screen.cursor_of(0);
      m.screen.locate(row, col - 1);
      m.screen.print(" ");
      m.screen.locate(row, col - 1);
      continue;
    }
    // Extended keys arrive as strings longer than one character. The cast matters: with a signed
    // char, codes above 127 would be negative and be dropped as control keys.
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 32 || line.size() >= kAnswerWidth) continue;
    line += key;
    m.screen.print(key);
  }
}

// The files of one definition's run that are closed before the next one.
constexpr int kDefinitionRunFiles[] = {ListingGenerator::kSourceFile, ListingGenerator::kBatchFile,
                                       ListingGenerator::kFormFile, ListingGenerator::kSkeletonFile,
                                       ListingGenerator::kIncludeFile};

}  // namespace

void ListingGenerator::Run() {
  // The body runs as a callback so that the trap surrounds the whole run. Without a trap style,
  // errors leave Run unhandled here.
  if (kind_.trap) RunWithErrorTrap(m_, *kind_.trap, program_dir_, [this] { Body(); });
  else Body();
}

void ListingGenerator::Body() {
  dos::Screen& screen = m_.screen;
  screen.color(15, 9);
  screen.cls();
  settings_ = ReadGeneratorSettings(m_, kSettingsFile);
  program_dir_ = settings_.program_dir;

  const std::string name = gen::ActiveDataBase(m_, highlight_, RefusalTone::Beep);
  // An empty name must end the run here, because the file names below are built from it.
  if (name.empty()) StartEditor();
  db_ = Lower(name);
  DB_ = basic::UCase(name);
  data_file_ = DB_ + "." + settings_.data_ext;
  DrawTitleBox(screen, kind_.title, "        Jexforge  2.1        ", kGeneratorTitleBox);

  const std::string definitions = DB_ + std::string(kind_.extension);
  if (!m_.fs.exists(definitions)) StartEditor();
  m_.files.open(definitions, dos::FileMode::Random, kDefinitionFile, definitions::kDefinitionRecordLength);
  // The division drops an incomplete record at the end: with records of 314 bytes, a file of 700
  // bytes counts as 2. A file shorter than one record counts as empty and goes back to the editor.
  const long count = m_.files.lof(kDefinitionFile) / definitions::kDefinitionRecordLength;
  if (count == 0) StartEditor();

  const std::optional<long> chosen = ChooseDefinition(count);
  if (!chosen) StartEditor();
  // all_ is set by ChooseDefinition. When it is false, chosen holds a record number from 1 to
  // count; when it is true, chosen is 0 and must not be used as a record number.
  if (!all_) {
    GenerateOne(*chosen, count);
    ExitBox();
    StartEditor();
  }
  for (long r = 1; r <= count; ++r) {
    const std::vector<uint8_t> record = ReadDefinition(r);
    // Deleted definitions keep their place in the file, so record numbers have gaps in use and the
    // loop passes over them.
    if (record[definitions::kDeletedOffset] == 'D') continue;
    GenerateOne(r, count);
    if (r == count) {
      ExitBox();
      StartEditor();
    }
    // The next definition opens the same file numbers again, so they must be free by then. The
    // definition file is not in the list: it stays open because ReadDefinition still needs it for
    // the following records.
    for (const int number : kDefinitionRunFiles) m_.files.close(number);
    screen.view_print(6, 22);
    // Rows 6 to 22 make 17 lines, the part of the screen where the summary scrolled. The full
    // window of 25 rows is set again afterwards for the boxes and the next definition.
    for (int i = 0; i < 17; ++i) {
      screen.print(std::string(80, ' '));
      screen.newline();
    }
    screen.view_print(1, 25);
    // Builds the same name that GenerateOne gave the batch file, from the record read at the top
    // of the loop. It runs after the files are closed, so the batch file is complete on disk.
    if (kind_.runs_batch_between) m_.launcher.shell(m_, ProgramStem(record) + ".BAT");
  }
  StartEditor();
}

// Reads by record number, counted from 1. The buffer has its full length beforehand, so callers
// can look at kDeletedOffset and the key bytes by fixed offset.
std::vector<uint8_t> ListingGenerator::ReadDefinition(long record_number) {
  std::vector<uint8_t> record(definitions::kDefinitionRecordLength, ' ');
  m_.files.get(kDefinitionFile, record_number, record);
  return record;
}

// Drops the blanks that fill the stored name and makes it upper case: "orders  " gives "ORDERS",
// the stem of the source, batch, ERR, OBJ, EXE and INC names.
std::string ListingGenerator::ProgramStem(const std::vector<uint8_t>& record) const {
  return basic::UCase(basic::RTrim(ProgramName(record)));
}

// Returns a record number, 0 together with all_ set for the whole file, or nothing when the user
// leaves or the only definition is deleted. With a single definition no question is asked and all_
// stays false.
std::optional<long> ListingGenerator::ChooseDefinition(long count) {
  dos::Screen& screen = m_.screen;
  if (count == 1) {
    if (ReadDefinition(1)[definitions::kDeletedOffset] != 'D') return 1;
    Refuse(" JEX - Choice Error ", "The only " + std::string(kind_.noun) + " of this data base is deleted.",
           "Restore it or define another, then make it again.", "Press <Enter> to exit.");
    return std::nullopt;
  }
  for (;;) {
    screen.color(15, 9);
    screen.locate(6, 16);
    screen.print("The " + std::string(kind_.noun) + " specification file contains" +
                 basic::PrintedNumber(static_cast<double>(count), basic::NumKind::Long) + "records");
    screen.newline();
    // A long answer asked before may have run on into row 8.
    for (int row = 7; row <= 8; ++row) {
      screen.locate(row, 1);
      screen.print(std::string(80, ' '));
    }
    screen.locate(7, 10);
    screen.print(std::string(kind_.question));
    const std::string typed = ReadTypedLine(m_);
    // The untrimmed form keeps leading blanks for LookUp to refuse. If only blanks are typed, the
    // trimming kind leaves, while the other kind passes an empty answer to LookUp and asks again.
    const std::string answer = kind_.trims_answer ? Trim(typed) : basic::RTrim(typed);
    if (typed.empty() || (kind_.trims_answer && answer.empty())) return std::nullopt;
    if (answer == "A" || answer == "a") {
      all_ = true;
      return 0;
    }
    std::string problem;
    // LookUp gives 0 for an answer it can't use and puts the reason in problem; the loop then
    // shows it and asks once more.
    const long r = LookUp(answer, count, problem);
    if (r > 0) return r;
    m_.speaker.beep();
    screen.locate(9, 10);
    // The fixed width of 70 from column 10 reaches column 79, so a short message also covers the
    // rest of a longer one shown before.
    screen.print(basic::FixedWidth(problem, 70));
  }
}

// Finds a record by its key, not by its position, so the number typed and the record number
// returned may differ. The first record with the key decides: if it is deleted, the search stops
// with that message.
long ListingGenerator::LookUp(const std::string& answer, long count, std::string& problem) {
  const std::string noun(kind_.noun);
  if (answer.empty() || answer[0] == ' ') {
    problem = "Type the " + noun + " number without a blank before it.";
    return 0;
  }
  // At most four digits pass: "12" goes on to the search, while "12345", "-3" and "1a" get the
  // message.
  if (!std::all_of(answer.begin(), answer.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      answer.size() > 4) {
    // The article follows the noun's first letter: "an inquiry", but "a report".
    problem = std::string(noun[0] == 'i' ? "Type an " : "Type a ") + noun + " number, A for all, or nothing.";
    return 0;
  }
  const std::string key = definitions::DefinitionKey(answer);
  for (long r = 1; r <= count; ++r) {
    const std::vector<uint8_t> record = ReadDefinition(r);
    if (std::string(record.begin(), record.begin() + definitions::kKeyWidth) != key) continue;
    if (record[definitions::kDeletedOffset] != 'D') return r;
    problem = "The " + noun + " " + answer + " is deleted.";
    return 0;
  }
  problem = "There is no " + noun + " " + answer + ".";
  return 0;
}

// Works in a fixed order: the user's consent, the form, the definition, the file names and the
// skeleton come before the first output is opened, so a refusal up to there leaves the files on
// disk as they were.
void ListingGenerator::GenerateOne(long record_number, long count) {
  (void)count;
  dos::Screen& screen = m_.screen;
  const std::vector<uint8_t> record = ReadDefinition(record_number);
  const std::string prog = ProgramStem(record);
  const std::string source = prog + "." + settings_.source_ext;
  const std::string batch = prog + ".BAT";
  const std::string include = prog + ".INC";

  if (!WarningAccepted(prog)) StartEditor();
  for (int row = 21; row <= 25; ++row) {
    screen.locate(row, 1);
    screen.print(std::string(80, ' '));
  }
  if (!FormRead()) StartEditor();
  // Must follow FormRead, since Prepare checks the definition against the fields_ and records_
  // filled there. A returned text is the reason for refusal; nothing means go on.
  if (const std::optional<std::string> problem = Prepare(record, record_number)) {
    // Drops the dot of the extension, so ".US1" gives the box title " JEX - US1 Error ".
    const std::string ext(kind_.extension.substr(1));
    Refuse(" JEX - " + ext + " Error ", *problem,
           "Change the " + std::string(kind_.noun) + " definition, then make it again.", "Press <Enter> to exit.");
    StartEditor();
  }
  // The object and program files the compiling batch file makes count with the outputs:
  // a source extension of OBJ or EXE would have the compile write over the new source.
  const std::string output_names[] = {source, batch, prog + ".ERR", prog + ".OBJ", prog + ".EXE"};
  // Files the run reads or the user owns, which an output must not replace. A source extension of
  // INC, for example, would give the source the name of the user's include file.
  const std::string kept[] = {FormFileName(DB_), DB_ + ".US1", DB_ + ".US2", include, data_file_};
  if (const std::optional<std::string> problem = OutputNamesProblem(output_names, kept)) {
    Refuse(" JEX - Setup Error ", *problem, "Change the names, then make the program again.",
           "Press <Enter> to exit.");
    StartEditor();
  }
  const SkeletonNeed need{kSkeletonFile, ListingSkeletonCodes(), kind_.chunks, RefusalTone::Beep};
  std::optional<Skeleton> skeleton = LoadSkeleton(m_, highlight_, program_dir_ + std::string(kind_.skeleton), need);
  if (!skeleton) StartEditor();
  include_ = kind_.include_file && m_.fs.exists(include);

  screen.color(0, 15);
  screen.locate(24, 20);
  // Fills the name up to 13 places: an 11-character name gets 2 blanks. The lower limit of 0
  // matters because a negative count turned into size_t would ask for an enormous string.
  const int pad = std::max(13 - static_cast<int>(source.size()), 0);
  screen.print("Creating source lines in file" + std::string(static_cast<size_t>(pad), ' ') + source);
  screen.color(15, 9);
  screen.view_print(6, 22);

  // The batch file of the interpreter begins with "@echo off" too; a compiling one runs
  // the program by its name as stored, except in an all run that leaves it out.
  std::vector<std::string> lines = BatchFileLines(settings_, {source, prog, ProgramName(record)});
  // An empty compiler directory means the interpreter is used. The other branch takes out the last
  // line but one, so it depends on BatchFileLines keeping the run line in that place.
  if (settings_.compiler_dir.empty()) lines.insert(lines.begin(), "@echo off");
  else if (all_ && !kind_.run_line_in_all_run) lines.erase(lines.end() - 2);

  // Every output is written under a temporary name and takes its place only when the
  // whole run succeeded and the new source passed the compiler's check.
  OutputSet outputs(m_);
  outputs.Open(source, kSourceFile);
  outputs.Open(batch, kBatchFile);
  for (const std::string& line : lines) m_.files.write(kBatchFile, line + "\r\n");

  const IncludeFile include_file{include, kIncludeFile, kReportKnownLabels};
  // Stays an empty function when no include file is merged.
  SourcePass::Include merge;
  if (include_)
    merge = [this, include_file](std::string_view label, const LineSink& write) {
      MergeIncludeSection(m_, include_file, label, write);
    };
  long written = 0;
  std::string internal;
  // Catches only logic errors, the kind raised by a broken rule inside the generator; other
  // exceptions pass on to whatever surrounds Run. The text is kept and reported after the include
  // file is closed.
  try {
    written = WriteTwoPasses(m_, kSourceFile, std::move(*skeleton), merge, [this](SourcePass& pass) { Generate(pass); });
  } catch (const std::logic_error& e) {
    internal = e.what();
  }
  m_.files.close(kIncludeFile);
  if (!internal.empty()) {
    // The outputs are given up before the box appears, so the earlier files stay in place while
    // the user reads it.
    outputs.Abandon();
    Refuse(" JEX - Internal Error ", "JEX could not write the source:", BoxTail(internal),
           "The files made before are kept.  Press <Enter> to exit.");
    StartEditor();
  }
  if (!CommitCheckedSource(m_, outputs, {source, prog + ".ERR"}, highlight_)) StartEditor();
  // Set only after the commit, so ExitBox starts a batch file that has taken its final name.
  batch_ = batch;
  ShowSummary(source, batch, written);
}

// Turns field numbers into fields, where number k is entry k - 1 of records_. Numbers outside 1 to
// the field count, such as 0, become blank-line items. The mode follows the lengths of the total
// and break lists as given.
ListingPlan ListingGenerator::NewPlan(const std::string& program_name, const std::string& title,
                                      const std::vector<int>& print, std::vector<int> sort,
                                      const std::vector<int>& totals, const std::vector<int>& breaks) const {
  auto fields = [this](const std::vector<int>& numbers) {
    std::vector<ListingField> out;
    for (const int k : numbers) {
      if (k >= 1 && k <= static_cast<int>(records_.size()))
        out.push_back(ListingFieldFrom(records_[static_cast<size_t>(k - 1)], k));
      else
        out.push_back(ListingField{});  // a blank-line item
    }
    return out;
  };
  if (sort.empty()) sort.push_back(1);
  std::vector<int> all(records_.size());
  for (size_t k = 0; k < all.size(); ++k) all[k] = static_cast<int>(k + 1);
  ListingPlan plan;
  plan.record = db_;
  plan.data_file = data_file_;
  plan.program_name = program_name;
  plan.title = title;
  plan.exit_program = header_.exit_program;
  plan.record_fields = fields(all);
  plan.print = fields(print);
  plan.sort = fields(sort);
  plan.total = fields(totals);
  plan.breaks = fields(breaks);
  plan.mode = ModeFor(totals.size(), breaks.size());
  return plan;
}

// Cuts the message at the last " - Press any key", because the refusal box has its own line about
// the key to press.
std::string ListingGenerator::RefusalText(const definitions::CheckResult& check) {
  std::string message = check.message;
  const size_t tail = message.rfind(" - Press any key");
  if (tail != std::string::npos) message.resize(tail);
  return message;
}

// Only Enter accepts; other keys, not just Left Arrow, send the caller to the editor. The
// highlight set here also serves the later boxes of the run.
bool ListingGenerator::WarningAccepted(const std::string& prog) {
  highlight_ = 12;
  BottomPopUpBox(m_.screen, highlight_, "  JEX - WARNING  ",
                 "JEX is about to create several new files on your system. The",
                 "files will be named " + prog + " with extensions of: " + settings_.data_ext + ", " +
                     settings_.source_ext + " and BAT.",
                 "Press <Enter> to continue, Left Arrow returns to previous screen. ");
  return m_.keyboard.wait_key() == "\r";
}

// Runs again for each definition generated, so the members are replaced, not added to. The length
// is asked only if the form exists, since otherwise the file number was not opened.
bool ListingGenerator::FormRead() {
  const std::string form = FormFileName(DB_);
  const bool present = m_.fs.exists(form);
  if (present) m_.files.open(form, dos::FileMode::Random, kFormFile, kFormRecordLength);
  if (!present || m_.files.lof(kFormFile) < kMinimumFormBytes) {
    Refuse(" JEX - USE Error ", "You have not entered the minimum number of prompts in Option one. ",
           "JEX requires that at least 2 prompts be defined. The first prompt ",
           "will become the index.  Press <Enter> to exit.                    ");
    return false;
  }
  index_ = LiveFieldIndex(m_, kFormFile);
  fields_ = definitions::ReadFormFields(m_, kFormFile, index_);
  records_.clear();
  // Follows the key order of the index, which gives the field numbers: the first entry is field 1.
  // records_ must keep this order for NewPlan to find the right field.
  for (const IndexEntry& e : index_.entries())
    records_.push_back(FieldDefinitionRecord::FromBytes(GetFormRecord(m_.files, kFormFile, e.record_number)));
  header_ = FormHeaderRecord::FromBytes(GetFormRecord(m_.files, kFormFile, 1));
  stamp_ = FormStampRecord::FromBytes(GetFormRecord(m_.files, kFormFile, 2));
  return true;
}

void ListingGenerator::Refuse(std::string_view title, std::string_view line1, std::string_view line2,
                              std::string_view line3) {
  gen::Refuse(m_, highlight_, RefusalTone::Beep, title, line1, line2, line3);
}

// Expects the scroll window that GenerateOne set to rows 6 to 22; it opens the window to 25 rows
// at the end, before placing the cursor on row 25.
void ListingGenerator::ShowSummary(const std::string& source, const std::string& batch, long lines) {
  dos::Screen& screen = m_.screen;
  SummaryLines summary(screen, 31);
  summary.Line("");
  summary.Item("Print Program name:", source);
  summary.Item("Data File name:", data_file_);
  summary.Item("Batch File name:", batch);
  summary.Line("");
  summary.Item("Maintenance Screen Title:", basic::FixedWidth(header_.title, 25));
  summary.Item("Sub Title:", basic::FixedWidth(header_.sub_title, 25));
  summary.Item("Report Title:", basic::FixedWidth(Title(), 50).substr(0, 45));
  summary.Line("");
  summary.Item("Author:", basic::FixedWidth(header_.author, 25));
  summary.Line("     Number of Source lines:  " + basic::PrintedNumber(static_cast<double>(lines), basic::NumKind::Long));
  summary.Line("");
  summary.Item("Use File name:", FormFileName(DB_));
  summary.StampAndEnd(stamp_);
  screen.view_print(1, 25);
  screen.locate(25, 21);
}

bool ListingGenerator::ExitBox() {
  BottomPopUpBox(m_.screen, highlight_, "JEX Help - <Exit>",
                 "JEX has finished creating the " + std::string(kind_.language) + " source code for the new ",
                 "program. Press the Right Arrow to compile/interpret the program.",
                 "Press <Enter> for the menu or Left Arrow restores previous screen.");
  const std::string key = m_.keyboard.wait_key();
  // Files are closed before the batch file starts, so that its programs find them written out and
  // free. This happens whichever key was pressed.
  m_.files.close_all();
  const bool run = dos::ScanCode(key) == dos::kScanRight;
  if (run) m_.launcher.shell(m_, batch_);
  return run;
}

// Ends the run from wherever it is called, so callers need not close their files first. Code after
// a call may rely on the failed condition not holding, as Body does when it reads *chosen.
void ListingGenerator::StartEditor() {
  m_.files.close_all();
  m_.launcher.hand_over(m_, program_dir_ + std::string(kind_.editor));
}

}  // namespace jex::gen
