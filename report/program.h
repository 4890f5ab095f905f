// The report definitions editor JEX4 as a function of the machine.
#pragma once

#include "dos/machine.h"

// "JEX Report Definitions": asks for the data base when the mailbox holds none, then edits
// the reports of <db>.US1; hands over to JEX5 or JEXM.
void RunJex4(dos::Machine& m);
