// The include file maker JEX9 as a function of the machine.
#pragma once

#include "dos/machine.h"

// "Make 3gl Language Routines": asks for a program name of the active data base, creates
// its include file from the template when missing, opens it in the user's QuickBASIC
// editor (or the command interpreter) and returns to the main menu.
void RunJex9(dos::Machine& m);
