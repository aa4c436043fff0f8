/*
 * Reads whole files under a size limit, or only checks them, and reports a refusal as text in the
 * caller's string. Both entry points share one test of kind and size. A missing file leaves that
 * text empty, which lets callers tell absence from failure.
 */
#include "Engine/Core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

// Why a file of this kind and size cannot be read, or nothing.
std::string Problem(const std::string& path, const struct stat& st, size_t maxBytes) {
  if (!S_ISREG(st.st_mode)) return path + " is not a regular file (it is " + KindOf(st.st_mode) + ")";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return path + " is larger than the " + SizeText(maxBytes) + " it may hold";
  return {};
}

}  // namespace

// Uses a larger unit only when it divides evenly: 65536 gives "64 KiB", 1536 stays "1536 bytes".
std::string SizeText(size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

bool CheckRegularFile(const std::string& path, size_t maxBytes, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = errno == ENOENT ? std::string{} : path + ": " + std::strerror(errno);
    return false;
  }
  why = Problem(path, st, maxBytes);
  return why.empty();
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxBytes, std::string& why) {
  why.clear();
  // Not blocking: a FIFO opens at once and is then refused by its kind.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) why = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  // Checks the opened descriptor, not the path, so the file tested is the one read. An empty
  // reason inside the branch means fstat itself failed.
  if (::fstat(fd, &st) != 0 || !(why = Problem(path, st, maxBytes)).empty()) {
    if (why.empty()) why = path + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  // The reported size is only a first guess; the loop reads until the end of the file.
  text.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // One byte past the limit tells a file that grew while it was read.
  for (;;) {
    if (got == text.size()) {
      if (text.size() > maxBytes) break;
      // For a limit of 65536, a full buffer of 65536 grows to 65537. If the next read returns 0
      // the file fits; if it fills the extra byte, the file is refused below.
      text.resize(std::min(maxBytes + 1, text.size() + 4096));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) {
      why = path + ": " + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) {
    why = path + " is larger than the " + SizeText(maxBytes) + " it may hold";
    return std::nullopt;
  }
  // Cuts off the unused tail of the buffer, also when the file shrank during reading.
  text.resize(got);
  return text;
}

}  // namespace Engine
