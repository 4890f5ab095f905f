// The inquiry source generator JEX6 as a function of the machine.
#pragma once

#include "dos/machine.h"

// Writes an inquiry program and its batch file for one inquiry, or for every inquiry, of
// the active data base; runs the batch file on Right arrow; hands over to JEX7.
void RunJex6(dos::Machine& m);
