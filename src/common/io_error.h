#pragma once
// The one failure channel of the program: the old input/output error numbers.
//
// A failing file or device operation throws IoError carrying the number and the
// place in the program where it arose (a "site": a stable number derived from
// the call site, shown after "at line #" by the fatal branch of
// the error handler). Routine boundaries in the shell catch it and hand it to
// the error handler; nothing else interprets host errors.
#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace korvo::common {

// Error numbers of the input/output layer.
enum ErrorNumber : int {
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kWriteProtected = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
};

// A stable number for a place in the program: each call site (source file,
// function and line) has its own number, the same in every run.
int siteNumber(const std::source_location& where);

class IoError : public std::exception {
 public:
  explicit IoError(int number, std::source_location where = std::source_location::current())
      : number_(number), site_(siteNumber(where)),
        text_("error " + std::to_string(number)) {}
  int number() const { return number_; }
  int site() const { return site_; }
  const char* what() const noexcept override { return text_.c_str(); }

  // The file the failing work was on, as the program names it (the error
  // handler quotes it and probes it again on Retry): set by the innermost
  // work on a file, so that the work around it does not rename it.
  const std::string& fileName() const { return fileName_; }
  bool namesFile() const { return namesFile_; }
  void nameFile(std::string_view name) {
    if (namesFile_) return;
    fileName_ = std::string(name);
    namesFile_ = true;
  }

 private:
  int number_;
  int site_;
  std::string text_;
  std::string fileName_;
  bool namesFile_ = false;
};

}  // namespace korvo::common
