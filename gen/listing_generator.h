// The run that the report generator JEX5 and the inquiry generator JEX6 share: the
// settings and the active data base, the definition choice (one definition, or all of
// them), and per definition the warning box, the checks made before any file is written,
// the batch file, the two passes, the summary, and the exit box with the batch run.
// A generator gives its kind (texts, files, rules) and the per-definition work.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/definitions/definition_checks.h"
#include "common/definitions/form_fields.h"
#include "common/error_trap.h"
#include "common/record_index.h"
#include "common/records/form_records.h"
#include "dos/machine.h"
#include "gen/file_numbers.h"
#include "gen/generator_settings.h"
#include "gen/listing_plan.h"
#include "gen/skeleton.h"
#include "gen/two_pass_writer.h"

namespace jex::gen {

struct ListingKind {
  definitions::DefinitionKind kind;
  std::string_view title;             // the first line of the title box
  std::string_view noun;              // "report" or "inquiry"
  std::string_view question;          // the number question
  bool trims_answer;                  // blanks around the answer are dropped; else a
                                      // leading blank is refused
  std::string_view extension;         // ".US1" or ".US2"
  std::string_view editor;            // the program every exit starts: "JEX4" or "JEX7"
  std::string_view skeleton;          // "PRINT.SKL" or "INQ.SKL"
  int chunks;                         // 30 or 22
  std::string_view language;          // "Quickbasic" or "QuickBASIC" in the exit box
  const ErrorTrapStyle* trap;         // nullptr: no trap (an error ends the program)
  bool include_file;                  // the user's include file is merged
  bool runs_batch_between;            // an all run runs each batch file but the last at once
  bool run_line_in_all_run;           // a compiling batch file of an all run runs the program
};

class ListingGenerator : public GeneratorFileNumbers {
 public:
  ListingGenerator(dos::Machine& m, const ListingKind& kind) : m_(m), kind_(kind) {}
  virtual ~ListingGenerator() = default;
  ListingGenerator(const ListingGenerator&) = delete;
  ListingGenerator& operator=(const ListingGenerator&) = delete;

  // The whole run; it ends by starting the editor (from the report generator's trap, JEXM).
  void Run();

  // Its own file number beside the shared ones.
  static constexpr int kDefinitionFile = 8;

 protected:
  // The definition's program name (8 characters as stored) and title (50).
  virtual std::string ProgramName(const std::vector<uint8_t>& record) const = 0;
  // Checks the definition read from its 314 bytes against the form (fields_, records_
  // are filled) and prepares the generation; the row-25 style message of a refusal, or
  // nothing.
  virtual std::optional<std::string> Prepare(const std::vector<uint8_t>& record, long record_number) = 0;
  virtual std::string Title() const = 0;
  // The whole source, from the header comment to the last chunk.
  virtual void Generate(SourcePass& pass) = 0;

  // The plan of a definition with these lists (field numbers that name fields of the
  // form; an empty sort list sorts by field 1).
  ListingPlan NewPlan(const std::string& program_name, const std::string& title, const std::vector<int>& print,
                      std::vector<int> sort, const std::vector<int>& totals, const std::vector<int>& breaks) const;
  // A check's message as the refusal box shows it.
  static std::string RefusalText(const definitions::CheckResult& check);

  dos::Machine& m_;
  const ListingKind& kind_;
  GeneratorSettings settings_;
  std::string db_;          // the data base name in lower case (the record variable)
  std::string DB_;          // in upper case
  std::string data_file_;   // DB + "." + data extension
  FormFieldIndex index_;    // the live fields, sorted by key
  definitions::FormFields fields_;          // their facts, by field number
  std::vector<FieldDefinitionRecord> records_;  // their records, by field number
  FormHeaderRecord header_;
  FormStampRecord stamp_;
  bool all_ = false;        // every definition is generated
  bool include_ = false;    // the include file is there and merged

 private:
  void Body();
  std::optional<long> ChooseDefinition(long count);
  long LookUp(const std::string& answer, long count, std::string& problem);
  void GenerateOne(long record_number, long count);
  bool WarningAccepted(const std::string& prog);
  bool FormRead();
  void Refuse(std::string_view title, std::string_view line1, std::string_view line2, std::string_view line3);
  void ShowSummary(const std::string& source, const std::string& batch, long lines);
  bool ExitBox();
  [[noreturn]] void StartEditor();
  std::vector<uint8_t> ReadDefinition(long record_number);
  std::string ProgramStem(const std::vector<uint8_t>& record) const;

  std::string program_dir_;
  std::string batch_;       // the batch file of the definition written last
  int16_t highlight_ = 0;
};

}  // namespace jex::gen
