/*
 * Reads a file whole under a size limit, and writes one through a temporary neighbour that is
 * renamed over the target. Failures come back as text, in FileRead's error or as the write
 * functions' result. writeFileFrom lets the caller's function fill a BlockWriter, then flushes,
 * syncs, sets the permissions, closes and renames, in that order. The file-wide fault that
 * FileFaultGuard sets is consulted on both paths.
 */
#include "app/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kormist {

namespace {
std::string reason(int error) { return std::strerror(error); }

FileFault fault = FileFault::None;
}  // namespace

FileFaultGuard::FileFaultGuard(FileFault f) { fault = f; }
FileFaultGuard::~FileFaultGuard() { fault = FileFault::None; }

bool fileExists(const std::string& path) {
  struct stat st {};
  // A directory counts as existing, and any failure of stat counts as absent.
  return ::stat(path.c_str(), &st) == 0;
}

FileRead readWholeFile(const std::string& path) {
  if (fault == FileFault::NoReadPermission) return {std::nullopt, reason(EACCES)};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, reason(errno)};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved first, because close may overwrite errno.
    const int e = errno;
    ::close(fd);
    return {std::nullopt, reason(e)};
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return {std::nullopt, reason(EISDIR)};
  }
  if (st.st_size > kMaxFileBytes) {
    ::close(fd);
    return {std::nullopt, "it is larger than 16 MiB"};
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      return {std::nullopt, reason(e)};
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    // Checked again while reading, as a file can grow after fstat and some special files report a
    // size of 0.
    if (static_cast<long long>(bytes.size()) > kMaxFileBytes) {
      ::close(fd);
      return {std::nullopt, "it is larger than 16 MiB"};
    }
  }
  ::close(fd);
  return {std::move(bytes), {}};
}

namespace {

// Hands the pieces to the file in large blocks. The first failure is kept and nothing
// more is written after it.
class BlockWriter final : public ByteSink {
 public:
  explicit BlockWriter(int fd) : fd_(fd), buffer_(new char[kBlock]) {}

  void put(std::string_view bytes) override {
    if (error_ != 0) return;
    if (used_ + bytes.size() <= kBlock) {
      std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      return;
    }
    // With 1,048,000 bytes buffered, a piece of 500 still fits, while one of 600 flushes first.
    // The second call of put then finds an empty buffer, so it goes no deeper.
    flush();
    if (bytes.size() >= kBlock)
      writeOut(bytes);  // a large piece goes straight from where it is
    else
      put(bytes);
  }

  // Writes what is left; the first error there was, or 0.
  int finish() {
    flush();
    return error_;
  }

 private:
  static constexpr size_t kBlock = 1 << 20;

  void flush() {
    if (used_ == 0) return;
    writeOut({buffer_.get(), used_});
    used_ = 0;
  }

  void writeOut(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size() && error_ == 0) {
      // A full disk takes half of the first block and then no more.
      size_t room = bytes.size() - done;
      if (fault == FileFault::DiskFull) {
        if (diskFullReached_) {
          error_ = ENOSPC;
          break;
        }
        room = room / 2;
        diskFullReached_ = true;
      }
      // With the fault set, a single byte halves to 0 and nothing is written; the next pass sets
      // ENOSPC and ends the loop.
      const ssize_t put = room == 0 ? 0 : ::write(fd_, bytes.data() + done, room);
      if (put < 0) {
        if (errno != EINTR) error_ = errno;
        continue;
      }
      // write may take fewer bytes than offered; the loop goes on with the rest.
      done += static_cast<size_t>(put);
    }
  }

  int fd_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  int error_ = 0;
  bool diskFullReached_ = false;
};

}  // namespace

std::string writeFileFrom(const std::string& path, const std::function<void(ByteSink&)>& produce) {
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return reason(EISDIR);
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The same folder keeps both names on one file system, which rename needs: "a/b.prj" gives
  // "a/.b.prj.XXXXXX".
  std::string temp = (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
  if (fault == FileFault::ReadOnlyFolder) return reason(EROFS);
  // mkstemp puts the real name into temp, which the later unlink and rename use.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return reason(errno);
  auto failWith = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return reason(error);
  };
  BlockWriter writer(fd);
  produce(writer);
  if (const int error = writer.finish(); error != 0) return failWith(error);
  // An empty file makes no write that could meet the fault, so it fails here.
  if (fault == FileFault::DiskFull) return failWith(ENOSPC);
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fsync(fd) != 0) return failWith(errno);
  // Keep the permissions an existing file had; a new one gets the usual ones.
  const mode_t mode = ::stat(path.c_str(), &target) == 0 ? (target.st_mode & 07777) : 0644;
  // The mask can only be read by setting it, so it is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // mkstemp creates the file for its owner alone. A new file under mask 027 ends as 0640.
  if (::fchmod(fd, mode & ~(mode == 0644 ? mask : 0)) != 0) return failWith(errno);
  if (::close(fd) != 0) {
    // The descriptor must not be closed a second time, so failWith is not used from here on.
    const int e = errno;
    ::unlink(temp.c_str());
    return reason(e);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    return reason(e);
  }
  return {};
}

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
  return writeFileFrom(path, [bytes](ByteSink& sink) { sink.put(bytes); });
}

}  // namespace kormist
