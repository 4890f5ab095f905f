// The interpreter's own messages, as DOS words them.
#pragma once

#include <string_view>

namespace jex::shell::msg {

inline constexpr std::string_view kBadCommand = "Bad command or file name";
inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kDuplicateOrNotFound = "Duplicate file name or file not found";
inline constexpr std::string_view kInvalidDirectory = "Invalid directory";
inline constexpr std::string_view kPathNotFound = "Path not found";
inline constexpr std::string_view kAccessDenied = "Access denied";
inline constexpr std::string_view kRequiredParameter = "Required parameter missing";
inline constexpr std::string_view kInvalidParameter = "Invalid parameter";
inline constexpr std::string_view kFileCreation = "File creation error";
inline constexpr std::string_view kSyntaxError = "Syntax error";
inline constexpr std::string_view kCopiedOntoItself = "File cannot be copied onto itself";
inline constexpr std::string_view kInvalidDrive = "Invalid drive specification";
inline constexpr std::string_view kBatchMissing = "Batch file missing";
inline constexpr std::string_view kPause = "Press any key to continue . . .";
inline constexpr std::string_view kDeleteAllWarning = "All files in directory will be deleted!";
inline constexpr std::string_view kAreYouSure = "Are you sure (Y/N)?";
inline constexpr std::string_view kEchoIsOn = "ECHO is on";
inline constexpr std::string_view kEchoIsOff = "ECHO is off";
inline constexpr std::string_view kVerifyIsOn = "VERIFY is on";
inline constexpr std::string_view kVerifyIsOff = "VERIFY is off";
inline constexpr std::string_view kOnOrOff = "Must specify ON or OFF";
inline constexpr std::string_view kVersion = "DOS Version 6.22";
inline constexpr std::string_view kBatchChainTooLong = "Batch files call each other without end";

}  // namespace jex::shell::msg
