// The refusal box of the generators and the skeleton check behind it.
#include "gen/refusal.h"

#include "common/error_tone.h"
#include "common/popup_box.h"

namespace jex::gen {

namespace {
constexpr size_t kBoxLine = 66;
constexpr std::string_view kSkeletonTitle = " JEX - SKL Error ";
}  // namespace

std::string BoxTail(const std::string& text) {
  return text.size() <= kBoxLine ? text : text.substr(text.size() - kBoxLine);
}

void Refuse(dos::Machine& m, int16_t& highlight, RefusalTone tone, std::string_view title, std::string_view line1,
            std::string_view line2, std::string_view line3) {
  BottomPopUpBox(m.screen, highlight, title, line1, line2, line3);
  m.files.close_all();
  if (tone == RefusalTone::Beep) m.speaker.beep();
  else ErrorTone(m);
  m.keyboard.wait_key();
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
  if (need.refuses_damaged && !skeleton.problem().empty()) {
    Refuse(m, highlight, need.tone, kSkeletonTitle, skeleton.problem(), BoxTail(path), "Press <Enter> to exit.");
    return std::nullopt;
  }
  const int chunks = skeleton.ChunkCount();
  if (chunks >= need.chunks) return skeleton;
  Refuse(m, highlight, need.tone, kSkeletonTitle,
         "The skeleton file holds " + std::to_string(chunks) + " of the " + std::to_string(need.chunks) +
             " chunks that JEX needs:",
         BoxTail(path), "Press <Enter> to exit.");
  return std::nullopt;
}

}  // namespace jex::gen
