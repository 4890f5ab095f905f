// The report source generator JEX5 as a function of the machine.
#pragma once

#include "dos/machine.h"

// Writes a report program and its batch file for one report, or for every report, of
// the active data base; runs the batch file on Right arrow; hands over to JEX4.
void RunJex5(dos::Machine& m);
