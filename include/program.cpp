// JEX9's entry point.
#include "include/program.h"

#include "include/include_maker.h"

void RunJex9(dos::Machine& m) { jex::include::IncludeMaker(m).Run(); }
