// The lines of DIR's listing: name.ext in columns 1-12, the size right-aligned in columns
// 13-23, the date mm-dd-yy in columns 25-32 and the time hh:mm in columns 34-38; the
// summary, the bytes free and the volume of the heading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dos/filesystem.h"

namespace jex::shell {

// "PHONE.USE           476 03-07-94 09:05". The name is upper-cased; a name longer than
// 12 characters is written whole, followed by one blank.
std::string DirFileLine(const dos::DirEntry& entry);

// "        3 file(s)       1234 bytes"
std::string DirSummaryLine(uint64_t files, uint64_t bytes);
// "                     12345678 bytes free"
std::string DirFreeLine(uint64_t bytes);

// The heading's volume label and serial number ("1A2B-3C4D", from the drive's directory).
inline constexpr std::string_view kVolumeLabel = "JEXFORGE";
std::string VolumeSerial(const std::filesystem::path& drive_root);

}  // namespace jex::shell
