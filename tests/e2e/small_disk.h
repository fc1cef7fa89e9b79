#pragma once
// A small disk for a run's working directory: a tmpfs of a few blocks mounted
// there (only root may mount; elsewhere `mounted` stays false and the test
// skips), which can be filled up or made read-only before the program starts.
// The disk is unmounted when the object goes.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvo::e2e {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t sizeBytes) : sizeBytes_(sizeBytes) {}
  ~SmallDisk() {
    if (mounted) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  void mountAt(const std::filesystem::path& dir) {
    if (::geteuid() != 0) return;
    const std::string data = "size=" + std::to_string(sizeBytes_) + ",mode=0755";
    mounted = ::mount("korvo-small-disk", dir.c_str(), "tmpfs", 0, data.c_str()) == 0;
    if (mounted) path_ = dir;
  }

  // Fills the disk with a file of zeros (FILLER.BIN) until at most
  // `freeBytes` are left.
  void fillLeaving(std::size_t freeBytes) const {
    if (!mounted) return;
    struct statvfs disk {};
    ::statvfs(path_.c_str(), &disk);
    const std::size_t available = static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
    if (available <= freeBytes) return;
    std::ofstream filler(path_ / "FILLER.BIN", std::ios::binary);
    const std::string zeros(available - freeBytes, '\0');
    filler.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }

  void makeReadOnly() const {
    if (mounted) ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
  }

  bool mounted = false;

 private:
  std::size_t sizeBytes_;
  std::filesystem::path path_;
};

}  // namespace korvo::e2e
