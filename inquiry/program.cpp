// JEX7's entry point.
#include "inquiry/program.h"

#include "inquiry/inquiry_editor.h"

void RunJex7(dos::Machine& m) { jex::inquiry::InquiryEditor(m).Run(); }
