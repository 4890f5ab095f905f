// The settings screen's field table and help texts.
#include "setup/setup_fields.h"

#include <algorithm>

namespace jex::setup {

namespace {

const std::array<SetupField, kSetupFieldCount> kFields = {{
    {7, "01-Qbasic Path      ", &SetupRecord::qbasic_dir, 25, "C:\\DOS", FieldRule::Directory,
     {"Enter the complete path including the drive letter to the QBASIC ",
      "program.  It is common to find this program on <C:\\DOS>. QBASIC  ",
      "is a part of Microsoft's operating system for DOS version 5.0    "}},
    {8, "02-QB.Exe Path      ", &SetupRecord::quickbasic_dir, 25, "", FieldRule::Directory,
     {"If you own Microsoft's QuickBASIC development system, enter the  ",
      "complete path.  Often it is located in <C:\\QB45>.  The compiler  ",
      "will greatly enhance the flexibility of your new programs        "}},
    {9, "03-Exit Program     ", &SetupRecord::exit_program, 8, "", FieldRule::UpperCase,
     {"This will become the default program which will run upon exiting ",
      "the newly created program.  This value is displayed for your     ",
      "acceptance in option one.                                        "}},
    {10, "04-Author Name      ", &SetupRecord::author, 25, "", FieldRule::CapitalisedWords,
     {"This field is commentary.  Its use is strictly optional but if   ",
      "used it will appear in the finished source code.  During data    ",
      "base definition it is also displayed.                            "}},
    {11, "05-Data Extension   ", &SetupRecord::data_ext, 3, "DAT", FieldRule::UpperCase,
     {"The value entered here will be used by the option three to set   ",
      "the file extension used by data files.  A commonly used extension",
      "is DAT.                                                          "}},
    {12, "06-Source Extension ", &SetupRecord::source_ext, 3, "Q&Z", FieldRule::UpperCase,
     {"The value entered here will be used by the option two to set   ",
      "the file extension will become the source file extension. Quick- ",
      "BASIC assumes an extension of BAS but any name will work.        "}},
    {13, "07-Compressed On    ", &SetupRecord::printer_on, 54, "", FieldRule::PrinterCodes,
     {"The values entered here will be used by any report that you have ",
      "created with compressed turned on.  Use the backslash character  ",
      "to seperate individual codes. Example: \\027\\015                  "}},
    {14, "08-Compressed Off   ", &SetupRecord::printer_off, 54, "", FieldRule::PrinterCodes,
     {"This value is used to turn off compressed printing.  Generally   ",
      "this escape code can be found in the printers manual.  Many Epson",
      "dot matrix printers use 18. Example: \\018                       "}},
    {15, "09-Make Merge File  ", &SetupRecord::merge_flag, 1, "", FieldRule::UpperCase,
     {"This value (if Y) will create a merge file that has the data ",
      "base TYPE statement.  It is useful to programmers that wish to",
      "write programs that will use the JEX generated files.           "}},
    {16, "10-JEX EXE location ", &SetupRecord::program_dir, 50, "", FieldRule::Directory,
     {"This value allows JEX to find it's executable programs.  This  ",
      "feature allows for multiple directories to be used.  For best ",
      "results, add the JEX program directory to your PATH statement."}},
}};

}  // namespace

const std::array<std::string_view, 3> kCommandLineHelp = {
    "You have completed the editing of this record. You may choose to  ",
    "change any field by entering the number desired or <A> for all    ",
    "fields. The <Esc> key functions as a clear field key.",
};

const SetupField& SetupFieldAt(int n) {
  return kFields[static_cast<size_t>(std::clamp(n, 1, kSetupFieldCount) - 1)];
}

}  // namespace jex::setup
