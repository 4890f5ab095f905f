// The refusal box of the generators and the skeleton check behind it.
#include "gen/refusal.h"

#include "basic/text.h"
#include "common/active_name.h"
#include "common/error_tone.h"
#include "common/popup_box.h"

namespace jex::gen {

namespace {
constexpr size_t kBoxLine = 66;
constexpr std::string_view kSkeletonTitle = " JEX - SKL Error ";

void Sound(dos::Machine& m, RefusalTone tone) {
  if (tone == RefusalTone::Beep) m.speaker.beep();
  else ErrorTone(m);
}
}  // namespace

// The end is kept because the file name stands there: an 80-character path loses its first 14
// characters.
std::string BoxTail(const std::string& text) {
  return text.size() <= kBoxLine ? text : text.substr(text.size() - kBoxLine);
}

// The caller gets control back after the key and must leave by itself; nothing here ends the run.
void Refuse(dos::Machine& m, int16_t& highlight, RefusalTone tone, std::string_view title, std::string_view line1,
            std::string_view line2, std::string_view line3) {
  BottomPopUpBox(m.screen, highlight, title, line1, line2, line3);
  // This closes all files of the machine, not just the one that caused the refusal, so no file
  // number opened earlier can be used afterwards. It also closes a skeleton file that a failed
  // read left open.
  m.files.close_all();
  Sound(m, tone);
  m.keyboard.wait_key();
}

std::string ActiveDataBase(dos::Machine& m, int16_t& highlight, RefusalTone tone) {
  std::string name = basic::RTrim(ReadActiveName(m));
  // A stored name of nothing but blanks is empty after the trim and counts as no choice.
  if (!name.empty()) return name;
  // Unlike Refuse, this path sounds the tone before the box is drawn and leaves open files as they
  // are.
  Sound(m, tone);
  BottomPopUpBox(m.screen, highlight, "JEX Help - Error ",
                 "JEX cannot proceed!  A file has not been selected with Option (1).",
                 "Press <Enter> to return to the selector.  Then select Option (1)  ",
                 "and enter the necessary information.                              ");
  m.keyboard.wait_key();
  return name;
}

std::optional<Skeleton> LoadSkeleton(dos::Machine& m, int16_t& highlight, const std::string& path,
                                     const SkeletonNeed& need) {
  Skeleton skeleton;
  try {
    skeleton = Skeleton::Read(m, path, need.file_number, need.codes);
  } catch (const dos::Error&) {
    Refuse(m, highlight, need.tone, kSkeletonTitle, "JEX cannot read its skeleton file:", BoxTail(path),
           "It belongs in the program directory.  Press <Enter> to exit.");
    return std::nullopt;
  }
  // This has to come before the chunk count: an oversized skeleton holds no lines, so it would
  // otherwise be reported as having 0 chunks instead of by its real problem.
  if (!skeleton.problem().empty()) {
    Refuse(m, highlight, need.tone, kSkeletonTitle, skeleton.problem(), BoxTail(path), "Press <Enter> to exit.");
    return std::nullopt;
  }
  const int chunks = skeleton.ChunkCount();
  // Surplus chunks are accepted. With 12 needed, a file of 11 is refused as "11 of the 12".
  if (chunks >= need.chunks) return skeleton;
  Refuse(m, highlight, need.tone, kSkeletonTitle,
         "The skeleton file holds " + std::to_string(chunks) + " of the " + std::to_string(need.chunks) +
             " chunks that JEX needs:",
         BoxTail(path), "Press <Enter> to exit.");
  return std::nullopt;
}

}  // namespace jex::gen
