// The inquiry definitions editor JEX7 as a function of the machine.
#pragma once

#include "dos/machine.h"

// "JEX Inquiry Definitions": asks for the data base when the mailbox holds none, then
// edits the inquiries of <db>.US2; hands over to JEX6 or JEXM.
void RunJex7(dos::Machine& m);
