// TFileSource: POSIX open, lock, read and close, with errors mapped onto EInOutError.
#include "numberlist/FileSource.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "numberlist/InOutError.h"

namespace trelbin {
namespace {

[[noreturn]] void Fail(int err) { throw EInOutError(EInOutError::CodeFuerErrno(err)); }

// open() says ENOENT for a missing file and for a missing folder on the way alike.
bool FolderMissing(const std::filesystem::path& name) {
  const auto parent = name.parent_path();
  if (parent.empty()) return false;
  struct stat st {};
  if (::stat(parent.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return !S_ISDIR(st.st_mode);
}

}  // namespace

TFileSource::TFileSource(const std::filesystem::path& name) {
  // O_NONBLOCK keeps a FIFO without a writer from hanging the open.
  fd_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    const int err = errno;
    if (err == ENOENT && FolderMissing(name)) throw EInOutError(ioerror::PfadNichtGefunden);
    Fail(err);
  }
  try {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(errno);
    // Devices, FIFOs and folders have no end to read to, or no lines at all.
    if (!S_ISREG(st.st_mode)) throw EInOutError(ioerror::ZugriffVerweigert);
    if (::flock(fd_, LOCK_SH | LOCK_NB) != 0) Fail(errno);
    groesse_ = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
}

TFileSource::~TFileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t TFileSource::Read(char* buffer, std::size_t max) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, max);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) Fail(errno);
  }
}

void TFileSource::Close() {
  const int fd = fd_;
  fd_ = -1;
  // Closing drops the lock too. EINTR still closes the descriptor on Linux.
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) Fail(errno);
}

}  // namespace trelbin
