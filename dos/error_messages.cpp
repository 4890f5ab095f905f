// The QuickBASIC 4.5 run time's error messages.
#include "dos/error_messages.h"

#include <map>

#include "dos/error_codes.h"

namespace dos {

std::string ErrorMessage(int code) {
  static const std::map<int, const char*> kMessages = {
      {kNextWithoutFor, "NEXT without FOR"},
      {kSyntaxError, "Syntax error"},
      {kReturnWithoutGosub, "RETURN without GOSUB"},
      {kOutOfData, "Out of DATA"},
      {kIllegalFunctionCall, "Illegal function call"},
      {kOverflow, "Overflow"},
      {kOutOfMemory, "Out of memory"},
      {kLabelNotDefined, "Label not defined"},
      {kSubscriptOutOfRange, "Subscript out of range"},
      {kDuplicateDefinition, "Duplicate definition"},
      {kDivisionByZero, "Division by zero"},
      {kIllegalInDirectMode, "Illegal in direct mode"},
      {kTypeMismatch, "Type mismatch"},
      {kOutOfStringSpace, "Out of string space"},
      {kStringFormulaTooComplex, "String formula too complex"},
      {kCannotContinue, "Cannot continue"},
      {kFunctionNotDefined, "Function not defined"},
      {kNoResume, "No RESUME"},
      {kResumeWithoutError, "RESUME without error"},
      {kDeviceTimeout, "Device timeout"},
      {kDeviceFault, "Device fault"},
      {kForWithoutNext, "FOR without NEXT"},
      {kOutOfPaper, "Out of paper"},
      {kOutOfStackSpace, "Out of stack space"},
      {kWhileWithoutWend, "WHILE without WEND"},
      {kWendWithoutWhile, "WEND without WHILE"},
      {kDuplicateLabel, "Duplicate label"},
      {kSubprogramNotDefined, "Subprogram not defined"},
      {kArgumentCountMismatch, "Argument-count mismatch"},
      {kArrayNotDefined, "Array not defined"},
      {kVariableRequired, "Variable required"},
      {kFieldOverflow, "FIELD overflow"},
      {kInternalError, "Internal error"},
      {kBadFileNameOrNumber, "Bad file name or number"},
      {kFileNotFound, "File not found"},
      {kBadFileMode, "Bad file mode"},
      {kFileAlreadyOpen, "File already open"},
      {kFieldStatementActive, "FIELD statement active"},
      {kDeviceIOError, "Device I/O error"},
      {kFileAlreadyExists, "File already exists"},
      {kBadRecordLength, "Bad record length"},
      {kDiskFull, "Disk full"},
      {kInputPastEndOfFile, "Input past end of file"},
      {kBadRecordNumber, "Bad record number"},
      {kBadFileName, "Bad file name"},
      {kTooManyFiles, "Too many files"},
      {kDeviceUnavailable, "Device unavailable"},
      {kCommunicationBufferOverflow, "Communication-buffer overflow"},
      {kPermissionDenied, "Permission denied"},
      {kDiskNotReady, "Disk not ready"},
      {kDiskMediaError, "Disk-media error"},
      {kAdvancedFeatureUnavailable, "Advanced feature unavailable"},
      {kRenameAcrossDisks, "Rename across disks"},
      {kPathFileAccessError, "Path/File access error"},
      {kPathNotFound, "Path not found"},
  };
  auto it = kMessages.find(code);
  return it == kMessages.end() ? "Unprintable error" : it->second;
}

}  // namespace dos
