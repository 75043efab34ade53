// Reading and writing the program's files whole. A write goes to a temporary file in
// the target's folder that replaces the target only once every byte is on disk, so a
// failed save never damages the file that was there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kormist {

// Files larger than this are refused before they are read.
inline constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;

struct FileRead {
  std::optional<std::string> bytes;
  std::string error;  // the system's reason when bytes is empty
};

FileRead readWholeFile(const std::string& path);

// Takes a file's bytes piece by piece, in order.
class ByteSink {
 public:
  virtual void put(std::string_view bytes) = 0;

 protected:
  ~ByteSink() = default;
};

// Collects the pieces in memory.
class StringSink final : public ByteSink {
 public:
  void put(std::string_view bytes) override { bytes_.append(bytes); }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Writes the bytes that produce hands to its sink, in blocks as they come, so that a
// large file is never put together whole in memory. Empty on success, else the system's
// reason.
std::string writeFileFrom(const std::string& path, const std::function<void(ByteSink&)>& produce);
std::string writeWholeFile(const std::string& path, std::string_view bytes);

bool fileExists(const std::string& path);

// A fault the file calls act out in place of the system's own answer, so that tests can
// show what a save does on a full disk or in a read-only folder, and what opening does
// with a file it may not read, on any machine and as any user (root passes every
// permission check). The program itself never sets one.
enum class FileFault {
  None,
  DiskFull,          // writing stops half-way with "No space left on device"
  ReadOnlyFolder,    // the temporary file cannot be created: "Read-only file system"
  NoReadPermission,  // opening for reading fails with "Permission denied"
};

// Sets the fault in force until the guard goes; guards do not nest.
class FileFaultGuard {
 public:
  explicit FileFaultGuard(FileFault fault);
  ~FileFaultGuard();
  FileFaultGuard(const FileFaultGuard&) = delete;
  FileFaultGuard& operator=(const FileFaultGuard&) = delete;
};

}  // namespace kormist
