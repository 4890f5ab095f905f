// The stand-ins for the DOS tools the generated batch files call, for the command
// interpreter, the player and jexqb: QBASIC / QB (run or edit), BC, LINK, and the linked
// programs (the executables LINK makes).
#pragma once

#include <filesystem>
#include <string>

namespace dos {
class Machine;
}

namespace qbasic::tools {

// QBASIC and QB. "QBASIC /RUN file": runs it. "QBASIC file" / "QB file" (no /RUN):
// opens the file in $VISUAL, else $EDITOR, else vi, and waits; a headless machine only
// records "edit PATH". `args` is the text after the program name.
int RunQBasicTool(dos::Machine& m, const std::string& args);

// "BC file options;": checks the program; errors go to the screen as a compiler lists
// them (line, source, message) and the result is 1; otherwise file.OBJ is written and the
// result is 0.
int RunBcTool(dos::Machine& m, const std::string& args);

// "LINK /EX obj,exe,,lib": makes exe.EXE (default: the object's name), an executable
// script that runs the checked source in the interpreter; 0, or 1 when the object is
// missing or not one BC wrote.
int RunLinkTool(dos::Machine& m, const std::string& args);

// True when the host file is a program LINK made.
bool IsLinkedProgram(const std::filesystem::path& host_path);
// Runs a linked program in this process on the machine (as RunProgramHost).
int RunLinkedProgram(dos::Machine& m, const std::filesystem::path& host_path, const std::string& command_line);

}  // namespace qbasic::tools
