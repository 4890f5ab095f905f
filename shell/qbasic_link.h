// The QuickBASIC tools (the QBASIC, BC and LINK stand-ins, linked programs), when the
// interpreter is built in and their header is there: JEX_SHELL_QBASIC is then defined.
#pragma once

#if defined(JEX_HAVE_QBASIC) && __has_include("qbasic/tools/tools.h")
#include "qbasic/tools/tools.h"
#define JEX_SHELL_QBASIC 1
#endif
