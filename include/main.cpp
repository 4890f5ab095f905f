// JEX9 on the terminal.
#include "dos/terminal.h"
#include "include/program.h"

int main(int argc, char** argv) { return dos::RunTerminal(argc, argv, RunJex9); }
