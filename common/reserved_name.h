// The names a data base or a generated file may not take: the DOS devices (a file named
// CON or LPT1, with any extension, is the device) and the files of the suite itself (its
// settings, printer codes, listing, skeletons and programs), which a data base of that
// name would overwrite. Every name prompt, the mailbox reader and the generators check here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jex {

// True when the name's stem (the part before the first "."), without regard to case, is
// a DOS device (CON PRN AUX NUL CLOCK$ COM1-COM4 LPT1-LPT3) or the stem of a file of the
// suite (JEXS, PRINTER, JEX, MAINT, PRINT, INQ, every suite program JEXM JEXS JEX0-JEX9,
// and the command interpreter, interpreter and player jexsh, jexqb, jexplay).
bool IsReservedName(std::string_view name);

// For the generators, before anything is written: why the outputs cannot be written (one
// line of at most 66 characters), or nothing. Refused are an output named like a device
// or a file of the suite, two outputs of one name, and an output that would overwrite one
// of `kept` (the data base's other files: its definitions, its data file ...). Names are
// compared without regard to case, as DOS does.
std::optional<std::string> OutputNamesProblem(std::span<const std::string> outputs,
                                              std::span<const std::string> kept);

}  // namespace jex
