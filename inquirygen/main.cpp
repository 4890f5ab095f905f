// JEX6 on the terminal.
#include "dos/terminal.h"
#include "inquirygen/program.h"

int main(int argc, char** argv) { return dos::RunTerminal(argc, argv, RunJex6); }
