// JEX5 on the terminal.
#include "dos/terminal.h"
#include "reportgen/program.h"

int main(int argc, char** argv) { return dos::RunTerminal(argc, argv, RunJex5); }
