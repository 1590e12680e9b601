// Tests of the file source's descriptor: closed exactly once per load, and never a terminal's controller.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "TempDir.h"
#include "numberlist/FileSource.h"
#include "numberlist/InOutError.h"
#include "numberlist/NumberList.h"

namespace {

std::atomic<bool> watching{false};
std::mutex closedLock;
std::vector<int> closedWhileWatching;
// The error the next close while watching reports, having closed the descriptor as Linux
// does for every error but EBADF; 0 for none.
std::atomic<int> closeFailsWith{0};

}  // namespace

// Every close of this program comes here, so that a test sees which descriptors a load
// closes: a second close of one could close what another thread has opened meanwhile.
extern "C" int close(int fd) {
  if (watching) {
    const std::lock_guard lock(closedLock);
    closedWhileWatching.push_back(fd);
  }
  const int result = static_cast<int>(::syscall(SYS_close, fd));
  if (const int err = watching ? closeFailsWith.exchange(0) : 0; err != 0 && result == 0) {
    errno = err;
    return -1;
  }
  return result;
}

namespace trelbin {
namespace {

// The descriptors closed while `load` runs.
template <typename F>
std::vector<int> ClosedBy(F&& load) {
  closedWhileWatching.clear();
  watching = true;
  try {
    load();
  } catch (const EInOutError&) {
  }
  watching = false;
  return closedWhileWatching;
}

// The descriptor the next open gets.
int NextDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

TEST(Descriptor, ALoadClosesItsFileExactlyOnce) {
  test::TTempDir dir;
  std::string elf;
  for (int i = 1; i <= 11; ++i) elf += std::to_string(i) + "\n";
  const auto locked = dir.Write("gesperrt.txt", "1\n");
  const int writer = ::open(locked.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  std::filesystem::create_directory(dir.Path() / "ordner.txt");

  const struct {
    const char* name;
    std::filesystem::path file;
    bool opens;  // whether the open gets a descriptor at all
  } faelle[] = {
      {"lines", dir.Write("gut.txt", "1\n2\n"), true},
      {"empty", dir.Write("leer.txt", ""), true},
      {"more than ten lines", dir.Write("elf.txt", elf), true},
      {"a line longer than the reader's buffer", dir.Write("lang.txt", std::string(TTextReader::StandardChunk * 2, '7')), true},
      {"read fails", "/proc/self/mem", true},
      {"folder", dir.Path() / "ordner.txt", true},
      {"device", "/dev/null", true},
      {"locked by a writer", locked, true},
      {"missing", dir.Path() / "fehlt.txt", false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const int fd = NextDescriptor();
    TNumberList liste;
    const std::vector<int> closed = ClosedBy([&] { liste.Laden(fall.file); });
    EXPECT_EQ(closed, fall.opens ? std::vector<int>{fd} : std::vector<int>{});
  }
  ::close(writer);
}

TEST(Descriptor, ALoadWhoseCloseFailsReportsItKeepingTheLinesAndTheOldCount) {
  // A file system that writes back late (NFS, a full disk) reports on close; the descriptor
  // is gone all the same. EINTR tells of a signal only.
  test::TTempDir dir;
  const auto vorher = dir.Write("vorher.txt", "a\nb\nc\n");
  const auto datei = dir.Write("liste.txt", "1\n2\n");
  const struct {
    const char* name;
    int err;
    const char* meldung;  // nullptr: the load succeeds
  } faelle[] = {
      {"input/output error", EIO, "E/A-Fehler 30"},
      {"no space left", ENOSPC, "E/A-Fehler 31"},
      {"quota exceeded", EDQUOT, "E/A-Fehler 31"},
      {"interrupted", EINTR, nullptr},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TNumberList liste;
    liste.Laden(vorher);
    const int fd = NextDescriptor();
    std::string meldung;
    closeFailsWith = fall.err;
    const std::vector<int> closed = ClosedBy([&] {
      try {
        liste.Laden(datei);
      } catch (const EInOutError& e) {
        meldung = e.what();
      }
    });
    closeFailsWith = 0;
    EXPECT_EQ(closed, std::vector<int>{fd});
    EXPECT_EQ(meldung, fall.meldung ? fall.meldung : "");
    EXPECT_EQ(liste.AnzahlNr(), fall.meldung ? 3 : 2);
    EXPECT_EQ(liste.Eintrag(1) + liste.Eintrag(2) + liste.Eintrag(3), "12c") << "the lines read are kept";
  }
}

// Whether the process has a controlling terminal.
bool HasControllingTerminal() {
  const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return false;
  ::close(tty);
  return true;
}

// In a child that leads a session of its own without a terminal, opens a new pseudo
// terminal's other end by `open` and exits with 0 when it did not become the controlling
// terminal, 1 when it did, and more when the check could not be made.
template <typename F>
int TerminalCheck(F&& open) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setsid() < 0 || HasControllingTerminal()) std::_Exit(10);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) std::_Exit(11);
    const char* name = ::ptsname(master);
    if (!name) std::_Exit(12);
    open(name);
    std::_Exit(HasControllingTerminal() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 20;
}

TEST(Descriptor, ATerminalNeverBecomesTheControllingOne) {
  // The check itself: a plain open of the terminal does make it the controller.
  const int plain = TerminalCheck([](const char* name) { ::open(name, O_RDWR); });
  if (plain >= 10) GTEST_SKIP() << "no pseudo terminal to open here (" << plain << ")";
  ASSERT_EQ(plain, 1);

  EXPECT_EQ(TerminalCheck([](const char* name) {
              TNumberList liste;
              try {
                liste.Laden(name);
              } catch (const EInOutError& e) {
                if (e.ErrorCode() != ioerror::ZugriffVerweigert) std::_Exit(13);
                return;
              }
              std::_Exit(14);
            }),
            0);
}

}  // namespace
}  // namespace trelbin
