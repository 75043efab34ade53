// Reading and writing the program's files whole. A write goes to a temporary file in
// the target's folder that replaces the target only once every byte is on disk, so a
// failed save never damages the file that was there.
#pragma once

#include <optional>
#include <string>

namespace kormist {

// Files larger than this are refused before they are read.
inline constexpr long long kMaxFileBytes = 16LL * 1024 * 1024;

struct FileRead {
  std::optional<std::string> bytes;
  std::string error;  // the system's reason when bytes is empty
};

FileRead readWholeFile(const std::string& path);

// Empty on success, else the system's reason.
std::string writeWholeFile(const std::string& path, const std::string& bytes);

bool fileExists(const std::string& path);

}  // namespace kormist
