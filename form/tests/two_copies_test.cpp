// Two copies of the suite in one directory, as two processes: while one field definitions
// editor works on PHONE.USE, a second one is turned away with a message instead of
// appending at its own stale count over the first one's new field.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "form/program.h"
#include "form/tests/form_fixture.h"
#include "testing/suite_dir.h"

namespace jex::form {
namespace {

using jex_test::SuiteDir;
using test_support::HeaderAndStamp;
using test_support::RecordOf;

// Types a new numeric field with prompt number `number`, field by field.
std::string NewField(const std::string& number, const std::string& name) {
  return number + "{Enter}3{Enter}5{Enter}20{Enter}Amount{Enter}" + name + "{Enter}N{Enter}6{Enter}2{Enter}{Enter}{Enter}";
}

// The variable names of the field records of a form file.
std::vector<std::string> FieldNames(const std::string& form) {
  std::vector<std::string> names;
  for (size_t n = 3; n * kFormRecordLength <= form.size(); ++n)
    names.push_back(basic::RTrim(RecordOf(form, static_cast<int>(n)).variable_name));
  return names;
}

// Runs JEX2 in a child process on `dir`: once the editor is running (a refused prompt
// number sounds the tone) it reports on `ready` and waits for a byte on `go`, then adds
// field "first" and leaves.
pid_t StartFirstCopy(const std::filesystem::path& dir, int ready, int go) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  alarm(30);  // never outlives a test that went wrong
  dos::HeadlessConfig config;
  config.cwd = dir;
  config.keys = "ZZ{Enter}" + NewField("10", "first") + "{Enter}";
  bool waited = false;
  config.on_event = [&](const std::string& event) {
    if (waited || event != "tone 37 1") return;
    waited = true;
    char byte = 'r';
    if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) _exit(3);
  };
  dos::HeadlessMachine machine(config);
  WriteActiveName(machine, "PHONE");
  dos::RunChain(machine, RunJex2, [](dos::Machine&, const std::string&) -> dos::ProgramFn {
    return [](dos::Machine&) { throw dos::ProgramEnd{}; };
  });
  _exit(0);
}

// The first copy's process: let go (it goes on and ends) and waited for, however the test
// ends, so that no process is left behind.
class FirstCopy {
 public:
  explicit FirstCopy(const std::filesystem::path& dir) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return;
    pid_ = StartFirstCopy(dir, ready[1], go[0]);
    close(ready[1]);
    close(go[0]);
    ready_ = ready[0];
    go_ = go[1];
  }
  ~FirstCopy() { status(); }
  // Waits until the first copy runs its editor: false when it ended before.
  bool running() {
    char byte = 0;
    return pid_ > 0 && read(ready_, &byte, 1) == 1;
  }
  // Lets it go on and waits for its end; its exit status.
  int status() {
    if (go_ >= 0) {
      [[maybe_unused]] const ssize_t sent = write(go_, "g", 1);
      close(go_);
      close(ready_);
      go_ = -1;
      int st = 0;
      if (pid_ > 0 && waitpid(pid_, &st, 0) == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int ready_ = -1, go_ = -1;
  int status_ = -1;
};

TEST(TwoCopies, SecondEditorIsTurnedAway) {
  SuiteDir second;
  second.WriteSettings();
  second.dir.Write("PHONE.USE", HeaderAndStamp());
  FirstCopy first(second.dir.path());
  ASSERT_TRUE(first.running());

  // The first copy holds the form: the second says so, writes nothing, and after a key
  // goes back to the data base selection.
  second.Run(RunJex2, "", "PHONE");
  EXPECT_EQ(basic::LTrim(second.Row(25)), "PHONE.USE is in use by another program - Press any key");
  EXPECT_EQ(second.tones(), 1);
  second.Run(RunJex2, NewField("20", "second"), "PHONE");
  EXPECT_EQ(second.starts(), std::vector<std::string>{"C:\\JEX\\JEX0"});
  EXPECT_EQ(second.dir.Read("PHONE.USE"), HeaderAndStamp());

  EXPECT_EQ(first.status(), 0);
  EXPECT_EQ(FieldNames(second.dir.Read("PHONE.USE")), std::vector<std::string>{"first"});

  // Once the first copy has ended, the second one adds its field behind the first one's.
  second.Run(RunJex2, NewField("20", "second"), "PHONE");
  EXPECT_EQ(FieldNames(second.dir.Read("PHONE.USE")), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace jex::form
