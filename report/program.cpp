// JEX4's entry point.
#include "report/program.h"

#include "report/report_editor.h"

void RunJex4(dos::Machine& m) { jex::report::ReportEditor(m).Run(); }
