// JEX7 on the terminal.
#include "dos/terminal.h"
#include "inquiry/program.h"

int main(int argc, char** argv) { return dos::RunTerminal(argc, argv, RunJex7); }
