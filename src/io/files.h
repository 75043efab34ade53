// Reading and writing the program's files whole. A save goes to a temporary file in the
// target's folder that replaces the target only once every byte is on disk, so a failed
// save never damages the file that was there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kormist {

struct FileRead {
  std::optional<std::string> bytes;
  std::string error;  // why the file was not read, when bytes is empty
};

// Reads a regular file whole. A folder, a file that is not a regular file (a FIFO, a
// device, a socket) and a file larger than maxBytes are refused before anything is read,
// and opening never waits for a writer.
FileRead readFile(const std::string& path, long long maxBytes);

// Replaces the file at path with the bytes; empty on success, else why nothing was
// changed. A symbolic link is written through: its target is replaced and the link kept.
// A target that is not a regular file (a FIFO, a device, a socket) is refused and never
// opened. An existing file keeps its permission bits, and its owner and group as far as
// this user may give them; a file without write permission is refused. The temporary file
// is `.NAME.XXXXXX` beside the target (NAME shortened when the name would pass the
// system's limit), locked (flock) until it is renamed; a leftover one of an earlier,
// interrupted save of the same file is removed once this save has succeeded, unless
// somebody holds a lock on it: another save at work.
std::string saveFile(const std::string& path, std::string_view bytes);

bool fileExists(const std::string& path);

// The last part of a path: "plan.prj" of "/home/ann/plan.prj".
std::string fileNameOf(const std::string& path);

// "it is larger than 64 MiB": why a file over the limit is refused.
std::string tooLargeReason(long long maxBytes);

// The system's text for an error number ("No such file or directory"), in English like
// every other text of the program, whatever language the user's locale speaks.
std::string systemMessage(int error);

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
