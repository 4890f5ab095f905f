// The output rules of the source generators: every output of a run is written to a
// temporary file in its own directory and takes the output's place only when the whole run
// has succeeded, so a failed run (an output that cannot be written, a full disk, a damaged
// skeleton, a signal) leaves every old output as it was.
//
// A generator uses it so, once its checks have passed and before it writes anything:
//
//   gen::OutputSet outputs(m);                        // a local of the run
//   outputs.Open("PHONE.Q&Z", kSourceFile);           // the writers write to these numbers
//   gen::WriteBatchFile(m, outputs, kBatchFile, settings, batch_names);
//   ... the source lines (SourceWriter on kSourceFile) ...
//   if (!gen::CommitCheckedSource(m, outputs, {"PHONE.Q&Z", "PHONE.ERR"}, highlight))
//     ... back where the generator came from: the check failed and said so ...
//   ... summary and exit box: the new outputs are in place ...
//
// A run that leaves by a run-time error or a hand-over destroys the set, which removes
// the temporaries. A replaced output keeps its spelling (an old "phone.bat" stays
// "phone.bat"); a symbolic link in an output's place is replaced, never written through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dos/machine.h"

namespace jex::gen {

class OutputSet {
 public:
  explicit OutputSet(dos::Machine& m) : m_(m) {}
  ~OutputSet();  // abandons what was not committed
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  // Opens a new temporary file beside `name` for output as `file_number`; it becomes
  // `name` at Commit. An output that could not be replaced (a directory of that name, a
  // file that may not be written) is Error(75) here, before anything is written.
  void Open(std::string_view name, int file_number);

  // The DOS name of the temporary that stands for `name` (opened before) until Commit.
  std::string TemporaryName(std::string_view name) const;

  // Closes the temporaries; they stay temporaries (to be read back, checked ...).
  void Close();
  // Closes the temporaries and puts each in the place of its output, in the order opened.
  void Commit();
  // A rejected run: the temporary of `name` is kept as `kept_as` (an older file of that
  // name replaced), the other temporaries are removed; the outputs stay as they were.
  void KeepRejected(std::string_view name, std::string_view kept_as);
  // Closes and removes every temporary; the outputs stay as they were.
  void Abandon();

 private:
  struct Output {
    std::string name;       // the output, as the generator spells it
    std::string temporary;  // the temporary's DOS name, in the output's directory
    int file_number = 0;
  };

  const Output* Find(std::string_view name) const;
  std::string NewTemporaryName(std::string_view name) const;

  dos::Machine& m_;
  std::vector<Output> outputs_;  // the temporaries not yet committed or removed
};

}  // namespace jex::gen
