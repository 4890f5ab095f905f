// A data base for the report and inquiry generators' tests: the settings, the phone-book
// form (phone, name, street, city, birthday, sex, spouse and an amount), its definitions,
// a data file of phone records, and runs of the generator and of the generated program
// through the headless player, in a suite directory (testing/).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/definitions/definition_record.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"
#include "testing/lines.h"
#include "testing/phone_form.h"
#include "testing/record_text.h"
#include "testing/suite_dir.h"
#include "testing/suite_play.h"
#include "tools/player.h"

namespace jex::gen::listing_test {

// A field record as testing/'s, with its row from 3, prompt width 15 and report title.
inline FieldDefinitionRecord Field(int number, std::string var, std::string type, std::string length,
                                   std::string decimals, std::string title, std::string attributes = "") {
  FieldDefinitionRecord f = jex_test::Field(number, std::move(var), std::move(type), std::move(length),
                                            std::move(decimals), std::move(attributes));
  f.row = static_cast<int16_t>(2 + number / 10);
  f.prompt_width = 15;
  f.report_title = std::move(title);
  return f;
}

// Field numbers: 1 phone, 2 name, 3 street, 4 city, 5 birthday, 6 sex, 7 spouse, 8 amount.
inline std::vector<FieldDefinitionRecord> PhoneFields() {
  return {Field(10, "phone", "L", "15", "  ", "Phone Number"), Field(20, "name", "L", "25", "  ", "Name"),
          Field(30, "street", "L", "30", "  ", "Street"),       Field(40, "city", "L", "24", "  ", "City"),
          Field(50, "birthday", "L", "8 ", "  ", "Birthday"),   Field(60, "sex", "L", "1 ", "  ", "Sex"),
          Field(70, "spouse", "L", "25", "  ", "Spouse"),       Field(80, "amount", "N", "7 ", "2 ", "Amount")};
}

// One record of PHONE.DAT for PhoneFields: the texts, the amount and the status.
struct Person {
  std::string phone, name, city, sex, spouse;
  double amount = 0;  // DOUBLE: length 7 and 2 decimals
  char status = ' ';
};

inline std::string RecordBytes(const Person& p) {
  std::string out = basic::FixedWidth(p.phone, 15) + basic::FixedWidth(p.name, 25) + std::string(30, ' ') +
                    basic::FixedWidth(p.city, 24) + std::string(8, ' ') + basic::FixedWidth(p.sex, 1) +
                    basic::FixedWidth(p.spouse, 25);
  char bytes[8];
  std::memcpy(bytes, &p.amount, 8);
  out.append(bytes, 8);
  return out + p.status;
}

// The four records of the phone-book examples: Adams is deleted.
inline std::vector<Person> PhoneBook() {
  return {{"555-1234", "Smith", "Boston", "M", "Ann", 12.5},
          {"555-9876", "jones", "Paris", "F", "Bob", -3},
          {"555-0000", "Adams", "Rome", "M", "", 1, 'D'},
          {"555-2222", "Baker", "Oslo", "F", "Carl", 100}};
}

// A report or inquiry definition record: key, program name, print and sort lists, title.
template <class Record>
Record Definition(std::string key, std::string program, std::string print, std::string sort, std::string title) {
  Record r;
  r.key = definitions::DefinitionKey(key);
  r.program_name = std::move(program);
  r.print_list = std::move(print);
  r.sort_list = std::move(sort);
  r.title = std::move(title);
  return r;
}

// A report printed in the normal style (80 columns).
inline definitions::ReportDefinitionRecord Report(std::string key, std::string program, std::string print,
                                                  std::string sort = "", std::string title = "Phone Book Report") {
  auto r = Definition<definitions::ReportDefinitionRecord>(std::move(key), std::move(program), std::move(print),
                                                           std::move(sort), std::move(title));
  r.print_style = "N";
  return r;
}

inline definitions::InquiryDefinitionRecord Inquiry(std::string key, std::string program,
                                                    std::string print = "2,1,6", std::string sort = "2",
                                                    std::string title = "Phone Book Inquiry") {
  return Definition<definitions::InquiryDefinitionRecord>(std::move(key), std::move(program), std::move(print),
                                                          std::move(sort), std::move(title));
}

using jex_test::SplitLines;

class ListingBase : public jex_test::SuiteDir {
 public:
  ListingBase() {
    settings = SetupRecord::Defaults();
    header.program_name = "PHONE";
    header.data_file_name = "PHONE";
    header.title = "Phone Book";
    header.sub_title = "Names and Numbers";
    header.author = "Pat Smith";
    header.exit_program = "DOS";
    fields = PhoneFields();
  }

  void WriteFiles() {
    settings.program_dir = std::string(JEX_PROGRAM_DIR) + "/";
    WriteSettingsRecord(settings);
    WriteForm(header, fields);
    if (!reports.empty()) dir.Write("PHONE.US1", jex_test::RecordsText(reports));
    if (!inquiries.empty()) dir.Write("PHONE.US2", jex_test::RecordsText(inquiries));
    std::string data;
    for (const Person& p : people) data += RecordBytes(p);
    dir.Write("PHONE.DAT", data);
  }

  // Plays `program` (or the command) with the keys; the mailbox holds PHONE.
  tools::PlayResult Play(const std::string& program, const std::string& keys, const std::string& command = "",
                         int max_programs = 0) {
    tools::PlayOptions options;
    options.program = program;
    if (!command.empty()) options.command = command;
    options.keys = keys;
    options.mailbox = "PHONE";
    // The generator alone: its hand-over to the editor ends the play, so its last screen stays.
    options.max_programs = max_programs > 0 ? max_programs : command.empty() ? 1 : 8;
    return jex_test::Play(*this, options);
  }

  // A file of the working directory found as DOS finds it, without regard to case.
  std::string Read(const std::string& name) const { return dir.ReadAnyCase(name); }
  bool Exists(const std::string& name) const { return dir.ExistsAnyCase(name); }

  SetupRecord settings;
  FormHeaderRecord header;
  std::vector<FieldDefinitionRecord> fields;
  std::vector<definitions::ReportDefinitionRecord> reports;
  std::vector<definitions::InquiryDefinitionRecord> inquiries;
  std::vector<Person> people;
};

// Starts of suite programs and commands run, in order: "JEX5", "shell PHBKR1.BAT", ...
inline std::vector<std::string> Trace(const tools::PlayResult& result) {
  std::vector<std::string> out;
  for (const std::string& e : result.events) {
    if (e.rfind("start ", 0) == 0) {
      const std::string path = e.substr(6);
      const size_t cut = path.find_last_of("/\\");
      out.push_back(basic::UCase(cut == std::string::npos ? path : path.substr(cut + 1)));
    }
    if (e.rfind("shell ", 0) == 0) out.push_back(e);
  }
  return out;
}

}  // namespace jex::gen::listing_test
