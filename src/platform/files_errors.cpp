#include <cerrno>

#include "common/io_error.h"
#include "platform/files_detail.h"

// Host errno values as the old error numbers, one table per kind of target.
namespace korvo::platform::files_detail {

namespace {

struct ErrorMapping {
  int hostError;
  int number;
};

constexpr ErrorMapping kBothDirections[] = {
    {EMFILE, common::kTooManyFiles},   {ENFILE, common::kTooManyFiles},
    {ENAMETOOLONG, common::kBadFileName}, {EILSEQ, common::kBadFileName},
    {ELOOP, common::kBadFileName},     {EINVAL, common::kBadFileName},
    {EIO, common::kDiskMediaError},    {ENOTDIR, common::kDiskNotReady},
    {ENXIO, common::kDiskNotReady},    {ENODEV, common::kDiskNotReady},
    {ENOMEDIUM, common::kDiskNotReady},
};

// A file that may not be read is, to the program, not there.
constexpr ErrorMapping kReading[] = {
    {ENOENT, common::kFileNotFound}, {EISDIR, common::kFileNotFound},
    {EACCES, common::kFileNotFound}, {EPERM, common::kFileNotFound},
};

// Creating a file fails with ENOENT only when its directory is gone.
constexpr ErrorMapping kWriting[] = {
    {ENOENT, common::kDiskNotReady},     {EROFS, common::kWriteProtected},
    {EACCES, common::kWriteProtected},   {EPERM, common::kWriteProtected},
    {ETXTBSY, common::kWriteProtected},  {EISDIR, common::kWriteProtected},
    {ENOSPC, common::kDiskFull},         {EDQUOT, common::kDiskFull},
    {EFBIG, common::kDiskFull},
};

// The printer driver reports paper out as ENOSPC and a fault as EIO.
constexpr ErrorMapping kDevice[] = {
    {ENOSPC, common::kOutOfPaper},       {EIO, common::kDeviceFault},
    {EAGAIN, common::kDeviceTimeout},    {ETIMEDOUT, common::kDeviceTimeout},
    {EMFILE, common::kTooManyFiles},     {ENFILE, common::kTooManyFiles},
};

template <std::size_t N>
const ErrorMapping* lookUp(const ErrorMapping (&table)[N], int hostError) {
  for (const auto& mapping : table) {
    if (mapping.hostError == hostError) return &mapping;
  }
  return nullptr;
}

}  // namespace

int diskErrorNumber(int hostError, Access access) {
  const ErrorMapping* mapping =
      access == Access::Read ? lookUp(kReading, hostError) : lookUp(kWriting, hostError);
  if (!mapping) mapping = lookUp(kBothDirections, hostError);
  return mapping ? mapping->number : common::kDiskMediaError;
}

int deviceErrorNumber(int hostError) {
  const ErrorMapping* mapping = lookUp(kDevice, hostError);
  return mapping ? mapping->number : common::kDeviceIoError;
}

}  // namespace korvo::platform::files_detail
