// Tool names and their stand-ins.
#include "shell/qbasic_tools.h"

#include "shell/line_parse.h"
#include "shell/messages.h"
#include "shell/qbasic_link.h"
#include "shell/session.h"


namespace jex::shell {

Tool ToolNamed(std::string_view word) {
  if (size_t cut = word.find_last_of("\\/:"); cut != std::string_view::npos) word.remove_prefix(cut + 1);
  std::string name = UpperAscii(word);
  if (name.size() > 4 && name.ends_with(".EXE")) name.resize(name.size() - 4);
  if (name == "QBASIC" || name == "QB") return Tool::QBasic;
  if (name == "BC") return Tool::Bc;
  if (name == "LINK") return Tool::Link;
  return Tool::None;
}

int RunTool(Session& session, Tool tool, const std::string& args) {
#ifdef JEX_SHELL_QBASIC
  switch (tool) {
    case Tool::QBasic:
      // QBASIC /RUN runs a program, which may hand over to others: through the runner.
      session.run_in_process(
          [args](dos::Machine& m) {
            int status = qbasic::tools::RunQBasicTool(m, args);
            if (status != 0) throw dos::ProgramEnd{status};
          },
          args);
      return session.status();
    case Tool::Bc: {
      dos::FileTable::SetAside own_files(session.machine().files);
      session.set_status(qbasic::tools::RunBcTool(session.machine(), args));
      return session.status();
    }
    case Tool::Link: {
      dos::FileTable::SetAside own_files(session.machine().files);
      session.set_status(qbasic::tools::RunLinkTool(session.machine(), args));
      return session.status();
    }
    case Tool::None:
      break;
  }
#else
  (void)tool;
  (void)args;
#endif
  session.screen().line(msg::kBadCommand);
  session.set_status(1);
  return session.status();
}

}  // namespace jex::shell
