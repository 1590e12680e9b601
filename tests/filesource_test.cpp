// Tests of TFileSource and EInOutError: real file system situations and the codes they give.
#include "numberlist/FileSource.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "TempDir.h"
#include "numberlist/InOutError.h"

namespace trelbin {
namespace {

// The code that opening `name` fails with, 0 if it opens.
int OpenCode(const std::filesystem::path& name) {
  // The source lives only until the return, so the file is closed again before the caller sees the
  // code. Any exception other than EInOutError passes through and fails the test.
  try {
    TFileSource source(name);
    return 0;
  } catch (const EInOutError& e) {
    return e.ErrorCode();
  }
}

// Lowers the limit to the lowest free descriptor, so that the next open fails.
bool NoFreeDescriptor() {
  // F_GETFD fails on a number that is not open, so the loop stops at the first gap. With 0, 1 and
  // 2 open it gives 3, and a limit of 3 allows numbers up to 2 only.
  int lowest = 0;
  while (::fcntl(lowest, F_GETFD) != -1) ++lowest;
  rlimit limit{};
  // The hard limit goes down too, which an ordinary process cannot undo, so this belongs in a
  // child process that ends afterwards.
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(lowest);
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

TEST(InOutError, CarriesTheGermanMessageOfItsCode) {
  // The last three rows have no sentence of their own and fall back to the general text with the
  // number, zero and negative ones included.
  const std::pair<int, const char*> table[] = {
      {2, "Datei nicht gefunden"},
      {3, "Ungültiger Dateiname"},
      {4, "Zu viele geöffnete Dateien"},
      {5, "Dateizugriff verweigert"},
      {100, "Versuch hinter dem Dateiende zu lesen"},
      {101, "Zu wenig Speicherplatz"},
      {106, "Ungültige numerische Eingabe"},
      {32, "E/A-Fehler 32"},
      {0, "E/A-Fehler 0"},
      {-7, "E/A-Fehler -7"},
  };
  for (const auto& [code, message] : table) {
    const EInOutError error(code);
    EXPECT_EQ(error.ErrorCode(), code);
    EXPECT_STREQ(error.what(), message);
  }
}

TEST(InOutError, NoErrnoBorrowsAMessageThatWouldBeFalse) {
  // EIO is 5 on Linux, the code of "Dateizugriff verweigert".
  EXPECT_EQ(EInOutError::CodeFuerErrno(EIO), 30);
  // Different causes share 31, a number that has no sentence in the table above.
  EXPECT_EQ(EInOutError::CodeFuerErrno(ENOMEM), 31);
  EXPECT_EQ(EInOutError::CodeFuerErrno(ESTALE), 31);
  EXPECT_EQ(EInOutError::CodeFuerErrno(EINVAL), 31);
}

TEST(FileSource, MapsMissingThingsOnTheWay) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "1\n");
  EXPECT_EQ(OpenCode(file), 0);
  // Code 2 means that only the last part of the path is missing; 3 means that the way there
  // already fails. A bare name without a folder counts as the first case.
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt.txt"), 2);
  EXPECT_EQ(OpenCode("fehlt-im-arbeitsordner.txt"), 2);
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt" / "liste.txt"), 3);
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt" / "auch" / "liste.txt"), 3);
  EXPECT_EQ(OpenCode(file / "liste.txt"), 3) << "a path through a file";
  // Each round adds 201 characters, so the name ends with 4000 or more. Each part stays below the
  // usual limit of 255, so here it is the whole path that is long, while the 300 characters
  // further down break the limit for a single name.
  std::string longName = dir.Path().string();
  while (longName.size() < 4000) longName += "/" + std::string(200, 'x');
  EXPECT_EQ(OpenCode(longName), 3);
  EXPECT_EQ(OpenCode(dir.Path() / std::string(300, 'x')), 3) << "a name longer than any folder allows";
}

TEST(FileSource, RefusesAnythingButARegularFileAtOnce) {
  test::TTempDir dir;
  EXPECT_EQ(OpenCode(dir.Path()), 5) << "folder";
  EXPECT_EQ(OpenCode("/dev/zero"), 5);
  EXPECT_EQ(OpenCode("/dev/urandom"), 5);

  // Opening a FIFO for reading normally waits for a writer, so a source that opened it that way
  // would hang here instead of giving 5.
  const auto fifo = dir.Path() / "fifo.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenCode(fifo), 5) << "a FIFO without a writer";

  const auto socketPath = dir.Path() / "socket.txt";
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and the last byte is left out of the copy, so the path stays
  // terminated. It is bind that creates the socket file.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(OpenCode(socketPath), 5) << "socket";
  ::close(s);
}

TEST(FileSource, DeniedReadGivesFive) {
  test::TTempDir dir;
  // The file loses all its permissions while the folder is opened to everyone, so that user 65534
  // can reach the file and is refused by the file itself. In the child the group changes first,
  // because after setuid the right to do so is gone.
  const auto file = dir.Write("geheim.txt", "1\n");
  ::chmod(file.c_str(), 0);
  ::chmod(dir.Path().c_str(), 0755);
  // Root reads everything, so the check runs as an ordinary user in a child process.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(99);
        std::_Exit(OpenCode(file));
      },
      testing::ExitedWithCode(5), "");
}

TEST(FileSource, TooManyOpenFilesGivesFour) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "1\n");
  // The lowered limit dies with the child and leaves the other tests alone. The exit status
  // carries the code, and 99 marks a failed preparation, so it cannot pass for the expected 4.
  EXPECT_EXIT(
      {
        // An open and a failed one first, so that no run-time checker needs a descriptor later.
        if (OpenCode(file) != 0 || OpenCode(file / "x") != 3 || !NoFreeDescriptor()) std::_Exit(99);
        std::_Exit(OpenCode(file));
      },
      testing::ExitedWithCode(4), "");
}

TEST(FileSource, FileLockedForWritingGivesThirtyTwoUntilReleased) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "1\n");
  // A flock belongs to the opened file, not to the process, so this second descriptor stands in
  // for another program. Closing it releases the lock.
  const int writer = ::open(file.c_str(), O_WRONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  EXPECT_EQ(OpenCode(file), 32);
  ::close(writer);
  EXPECT_EQ(OpenCode(file), 0);
}

TEST(FileSource, HoldsOthersOffWritingWhileOpenAndReadsTheBytes) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "12\n34");
  TFileSource source(file);
  const int other = ::open(file.c_str(), O_WRONLY);
  // LOCK_NB makes the call fail at once where it would otherwise wait for a lock that this same
  // thread holds.
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  char buffer[16];
  // The buffer is larger than the file, so one read returns all five bytes, line break included,
  // and the next returns 0 for the end.
  EXPECT_EQ(source.Read(buffer, sizeof buffer), 5u);
  EXPECT_EQ(std::string(buffer, 5), "12\n34");
  EXPECT_EQ(source.Read(buffer, sizeof buffer), 0u);
  // The lock must go with Close itself, since the source object still exists when the other
  // descriptor tries again.
  source.Close();
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

}  // namespace
}  // namespace trelbin
