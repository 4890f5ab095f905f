// How a generator refuses to go on: the box at the bottom of the screen, every file
// closed, the tone and a key; the box of a run with no data base chosen; and the skeleton
// it copies, read and measured, with the " JEX - SKL Error " box when the file cannot serve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos/machine.h"
#include "gen/skeleton.h"

namespace jex::gen {

// The sound of a refusal: the speaker's beep (report and inquiry generators) or the
// suite's error tone (form generator).
enum class RefusalTone { Beep, ErrorTone };

// The last 66 characters of a text: as much of a long path as a box line holds.
std::string BoxTail(const std::string& text);

// Shows the box (its title highlighted in `highlight`, see BottomPopUpBox), closes every
// file, sounds the tone and waits for a key.
void Refuse(dos::Machine& m, int16_t& highlight, RefusalTone tone, std::string_view title, std::string_view line1,
            std::string_view line2, std::string_view line3);

// The active data base's name, blanks cut. With none chosen: the tone, the box that sends
// the user to Option (1), a key, and "".
std::string ActiveDataBase(dos::Machine& m, int16_t& highlight, RefusalTone tone);

// What a generator needs of its skeleton file.
struct SkeletonNeed {
  int file_number;        // the file number it is read under
  SkeletonCodes codes;
  int chunks;             // fewer chunks would give a cut-off program
  RefusalTone tone;
};

// Reads the skeleton at `path`; a file that cannot be read, cannot be a skeleton (over 1 MB,
// NUL bytes: Skeleton::problem) or holds too few chunks is refused with the " JEX - SKL Error " box: nothing.
std::optional<Skeleton> LoadSkeleton(dos::Machine& m, int16_t& highlight, const std::string& path,
                                     const SkeletonNeed& need);

}  // namespace jex::gen
