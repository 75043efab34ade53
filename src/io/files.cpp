#include "io/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kormist {

namespace {

std::string reason(int error) { return systemMessage(error); }

FileFault fault = FileFault::None;

constexpr const char* kNotRegular = "it is not a regular file";

// The folder part of a path with its slash ("" for a bare name), and the name.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string systemMessage(int error) {
  // strerror speaks the language of the user's messages locale (and of LANGUAGE); the
  // C locale's messages are the system's own English ones.
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  if (english == locale_t{}) return "error " + std::to_string(error);
  return ::strerror_l(error, english);
}

FileFaultGuard::FileFaultGuard(FileFault f) { fault = f; }
FileFaultGuard::~FileFaultGuard() { fault = FileFault::None; }

std::string tooLargeReason(long long maxBytes) {
  return "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
}

std::string fileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

FileRead readFile(const std::string& path, long long maxBytes) {
  const auto failed = [](std::string why) { return FileRead{std::nullopt, std::move(why)}; };
  if (fault == FileFault::NoReadPermission) return failed(reason(EACCES));
  // What the path names is looked at before it is opened: opening a FIFO would wait for
  // a writer, and a device may never end.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return failed(reason(errno));
  if (S_ISDIR(st.st_mode)) return failed(reason(EISDIR));
  if (!S_ISREG(st.st_mode)) return failed(kNotRegular);
  if (st.st_size > maxBytes) return failed(tooLargeReason(maxBytes));
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed(reason(errno));
  // The file opened may have been put there since it was looked at.
  FileRead read;
  if (::fstat(fd, &st) != 0) {
    read.error = reason(errno);
  } else if (!S_ISREG(st.st_mode)) {
    read.error = kNotRegular;
  } else {
    // One byte more than the file's size shows a file that grows while it is read.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t have = 0;
    for (;;) {
      if (have == bytes.size()) {
        if (static_cast<long long>(have) > maxBytes) {
          read.error = tooLargeReason(maxBytes);
          break;
        }
        bytes.resize(std::min<size_t>(have * 2, static_cast<size_t>(maxBytes) + 1));
      }
      const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        read.error = reason(errno);
        break;
      }
      if (got == 0) {
        bytes.resize(have);
        read.bytes = std::move(bytes);
        break;
      }
      have += static_cast<size_t>(got);
    }
  }
  ::close(fd);
  return read;
}

namespace {

// The file a path finally names, following symbolic links; 0, or the system's error.
int followLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    link.resize(static_cast<size_t>(length));
    target = link.starts_with('/') ? link : folderOf(target) + link;
  }
  return ELOOP;
}

// The start of the temporary file's name, ".NAME.", NAME shortened (at a character's
// start) so that the whole name with its six random letters stays within the limit.
std::string tempPrefix(const std::string& folder, const std::string& name) {
  long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  size_t keep = name.size();
  const size_t room = static_cast<size_t>(limit) - 8;  // "." before, "." and six letters after
  if (keep > room) {
    keep = room;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  return "." + name.substr(0, keep) + ".";
}

// Whether the name still names the file open as fd.
bool names(const std::string& path, int fd) {
  struct stat byName {};
  struct stat byFd {};
  return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 && byName.st_dev == byFd.st_dev &&
         byName.st_ino == byFd.st_ino;
}

// Temporary files of this target that an interrupted save left behind. A save holds a
// lock (flock) on its temporary file from its making to its rename, so a file that
// somebody holds is another save's at work and stays; so does one this user may not open
// to try the lock.
void removeLeftovers(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    bool random = true;  // mkstemp's six letters and digits
    for (const char c : name.substr(prefix.size()))
      random = random && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    struct stat st {};
    const std::string path = folder + std::string(name);
    if (!random || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && names(path, fd)) ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes the temporary file from its pattern and locks it; its descriptor, or -1 with
// errno set. Another save's clean-up may take the new file for a leftover in the moment
// before it is locked: then that save removes it, and another name is tried.
int makeLockedTemp(const std::string& pattern, std::string& temp) {
  for (int tries = 0; tries < 16; ++tries) {
    temp = pattern;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (names(temp, fd)) return fd;
    } else if (errno != EWOULDBLOCK) {
      return fd;  // a file system without locks: the save goes on unguarded
    }
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// Writes every byte; 0, or the system's error. A full disk takes half and no more.
int writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  size_t room = fault == FileFault::DiskFull ? bytes.size() / 2 : bytes.size();
  while (done < room) {
    const ssize_t put = ::write(fd, bytes.data() + done, room - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    done += static_cast<size_t>(put);
  }
  return fault == FileFault::DiskFull ? ENOSPC : 0;
}

}  // namespace

std::string saveFile(const std::string& path, std::string_view bytes) {
  // Past a file-size limit (ulimit -f) a write fails with "File too large" instead of
  // the signal ending the program.
  static const bool sizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)sizeSignalIgnored;

  std::string target;
  if (const int error = followLinks(path, target); error != 0) return reason(error);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return reason(EISDIR);
  // A FIFO, a device or a socket is somebody's channel, never a file of the program's to
  // replace; it is not opened either (opening a FIFO for writing waits for a reader).
  if (exists && !S_ISREG(st.st_mode)) return kNotRegular;
  if (exists && ((st.st_mode & 0222) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES)))
    return "the file is read-only";
  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  const std::string folder = folderOf(target);
  const std::string prefix = tempPrefix(folder, fileNameOf(target));
  if (fault == FileFault::ReadOnlyFolder) return reason(EROFS);
  std::string temp;
  const int fd = makeLockedTemp(folder + prefix + "XXXXXX", temp);
  if (fd < 0) return reason(errno);
  int error = writeAll(fd, bytes);
  // The new file gets the old one's owner and group where this user may give them: root
  // may give a file to anyone, others to a group of their own. A file that cannot keep
  // them is saved as the user's own all the same. The mode comes after, as a change of
  // owner clears the set-id bits.
  if (error == 0 && exists && ::fchown(fd, st.st_uid, st.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // the group is the user's own
  }
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // The file is closed, and its lock let go, only once it has its name: until then a
  // clean-up must not take it for a leftover. Everything is on disk by then.
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  ::close(fd);
  if (error != 0) return reason(error);
  // The rename itself reaches the disk with the folder. The file is saved by now, so a
  // folder that cannot be flushed changes nothing that could be reported.
  if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  removeLeftovers(folder, prefix);
  return {};
}

}  // namespace kormist
