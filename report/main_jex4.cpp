// JEX4 on the terminal.
#include "dos/terminal.h"
#include "report/program.h"

int main(int argc, char** argv) { return dos::RunTerminal(argc, argv, RunJex4); }
