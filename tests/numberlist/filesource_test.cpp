// Tests of TFileSource and EInOutError: real file system situations and the codes they give.
#include "numberlist/FileSource.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "TempDir.h"
#include "numberlist/InOutError.h"
#include "numberlist/NumberList.h"

namespace trelbin {
namespace {

// The code that opening `name` fails with, 0 if it opens.
int OpenCode(const std::filesystem::path& name) {
  try {
    TFileSource source(name);
    return 0;
  } catch (const EInOutError& e) {
    return e.ErrorCode();
  }
}

// Lowers the limit to the lowest free descriptor, so that the next open fails.
bool NoFreeDescriptor() {
  int lowest = 0;
  while (::fcntl(lowest, F_GETFD) != -1) ++lowest;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(lowest);
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

TEST(InOutError, CarriesTheGermanMessageOfItsCode) {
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
  EXPECT_EQ(EInOutError::CodeFuerErrno(ENOMEM), 31);
  EXPECT_EQ(EInOutError::CodeFuerErrno(ESTALE), 31);
  EXPECT_EQ(EInOutError::CodeFuerErrno(EINVAL), 31);
}

TEST(FileSource, MapsMissingThingsOnTheWay) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "1\n");
  EXPECT_EQ(OpenCode(file), 0);
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt.txt"), 2);
  EXPECT_EQ(OpenCode("fehlt-im-arbeitsordner.txt"), 2);
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt" / "liste.txt"), 3);
  EXPECT_EQ(OpenCode(dir.Path() / "fehlt" / "auch" / "liste.txt"), 3);
  EXPECT_EQ(OpenCode(file / "liste.txt"), 3) << "a path through a file";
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

  const auto fifo = dir.Path() / "fifo.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenCode(fifo), 5) << "a FIFO without a writer";

  // A socket's address holds 108 bytes, fewer than a temporary folder's path may have:
  // it is bound by its name from inside the folder.
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket.txt");
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const int bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  const int err = errno;
  std::filesystem::current_path(here);
  ASSERT_EQ(bound, 0) << std::strerror(err);
  EXPECT_EQ(OpenCode(dir.Path() / "socket.txt"), 5) << "socket";
  ::close(s);
}

TEST(FileSource, DeniedReadGivesFive) {
  test::TTempDir dir;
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
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  char buffer[16];
  EXPECT_EQ(source.Read(buffer, sizeof buffer), 5u);
  EXPECT_EQ(std::string(buffer, 5), "12\n34");
  EXPECT_EQ(source.Read(buffer, sizeof buffer), 0u);
  source.Close();
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

// The descriptors this process holds open, read from /proc/self/fd.
std::set<int> OpenDescriptors() {
  std::set<int> open;
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return open;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') open.insert(std::atoi(entry->d_name));
  }
  open.erase(::dirfd(dir));
  ::closedir(dir);
  return open;
}

// Runs `check` in a child process and returns what it reports: empty when all went well.
// Lets a test change what is process-wide (its descriptors) without harm to the others,
// and gives locks to a process of their own.
std::string InChild(const std::function<std::string()>& check) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(out[0]);
    std::string report;
    try {
      report = check();
    } catch (const std::exception& e) {
      report = std::string("thrown: ") + e.what();
    }
    if (!report.empty() && ::write(out[1], report.data(), report.size()) < 0) std::_Exit(2);
    std::_Exit(0);
  }
  ::close(out[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child died, status " + std::to_string(status) + ")";
  return report;
}

// Whether another process gets `mode` on the file at once.
bool OtherProcessLocks(const std::filesystem::path& file, int mode) {
  return InChild([&file, mode]() -> std::string {
           const int fd = ::open(file.c_str(), (mode == LOCK_EX ? O_RDWR : O_RDONLY) | O_CLOEXEC);
           if (fd < 0) return "open failed";
           if (::flock(fd, mode | LOCK_NB) != 0) return "locked out";
           return "";
         }) == "";
}

// The code a load fails with, 0 if it succeeds.
int LoadCode(TNumberList& liste, const std::filesystem::path& name) {
  try {
    liste.Laden(name);
    return 0;
  } catch (const EInOutError& e) {
    return e.ErrorCode();
  }
}

std::vector<std::string> Entries(const TNumberList& liste) {
  std::vector<std::string> entries;
  for (int pos = 1; pos <= liste.AnzahlNr(); ++pos) entries.push_back(liste.Eintrag(pos));
  return entries;
}

TEST(FileSource, LongLinesAfterTheFirstComeWholeFromAFile) {
  // Longer than the reader's chunk, so that each takes memory for all that is left of the
  // file at once; one of megabytes, so that its pages are given ahead of the copy, and those
  // beyond its end are given back.
  const std::size_t lang = TTextReader::StandardChunk + 1000;
  std::string riesig(9u << 20, '7');
  riesig[riesig.size() / 2] = '8', riesig.back() = '9';
  std::string a(lang, '1'), b(3 * TTextReader::StandardChunk, '2'), c(lang, '3');
  a[lang / 2] = '4', b[TTextReader::StandardChunk] = '5', c.back() = '6';
  struct TFall {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } faelle[] = {
      {"short, long, short", "0\n" + a + "\n7\n", {"0", a, "7"}},
      {"long lines one after another", "0\r\n" + a + "\r\n" + b + "\r\n" + c, {"0", a, b, c}},
      {"a long line starting in the second chunk", std::string(lang, '8') + "\n9\n" + b + "\n", {std::string(lang, '8'), "9", b}},
      {"CRs inside a long line are dropped", "0\n" + a + "\r" + c + "\r\n1\n", {"0", a + c, "1"}},
      {"Ctrl-Z inside a long line ends the data", "0\n" + a + "\x1a" + c + "\n1\n", {"0", a}},
      {"a long last line without a line end", "0\n1\n" + c, {"0", "1", c}},
      {"lines of megabytes", "0\n" + riesig + "\r\n" + riesig + riesig + "\n" + a, {"0", riesig, riesig + riesig, a}},
  };
  test::TTempDir dir;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TNumberList liste;
    const auto file = dir.Write("lang.txt", fall.bytes);
    ASSERT_EQ(liste.Laden(file), static_cast<std::int64_t>(fall.lines.size()));
    const auto entries = Entries(liste);
    ASSERT_EQ(entries.size(), fall.lines.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].size(), fall.lines[i].size()) << "line " << i + 1;
      EXPECT_TRUE(entries[i] == fall.lines[i]) << "line " << i + 1 << " differs";
    }
  }
}

TEST(FileSource, AReadThatFailsGivesThirtyAndKeepsTheEarlierNumbers) {
  test::TTempDir dir;
  TNumberList liste;
  liste.Laden(dir.Write("gut.txt", "1\n2\n3\n"));
  const auto before = OpenDescriptors();
  // A regular file whose first read fails with EIO.
  try {
    liste.Laden("/proc/self/mem");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), 30);
    EXPECT_STREQ(e.what(), "E/A-Fehler 30");
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(Entries(liste), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(FileSource, EveryLoadReleasesItsDescriptorAndItsLock) {
  test::TTempDir dir;
  std::string elf;
  for (int i = 1; i <= 11; ++i) elf += std::to_string(i) + "\n";
  const auto writerLocked = dir.Write("gesperrt.txt", "1\n");
  const int writer = ::open(writerLocked.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  std::filesystem::create_directory(dir.Path() / "ordner.txt");
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo.txt").c_str(), 0600), 0);

  const struct {
    const char* name;
    std::filesystem::path file;
    int code;
    bool lockable;  // whether another process could lock it before the load
  } faelle[] = {
      {"lines", dir.Write("gut.txt", "1\n2\n"), 0, true},
      {"empty", dir.Write("leer.txt", ""), 0, true},
      {"more than ten lines", dir.Write("elf.txt", elf), 0, true},
      {"Ctrl-Z before the end", dir.Write("z.txt", "1\n\x1a" "2\n"), 0, true},
      {"missing", dir.Path() / "fehlt.txt", 2, false},
      {"missing folder", dir.Path() / "fehlt" / "x.txt", 3, false},
      {"folder", dir.Path() / "ordner.txt", 5, false},
      {"FIFO", dir.Path() / "fifo.txt", 5, false},
      {"device", "/dev/null", 5, false},
      {"locked by a writer", writerLocked, 32, false},
      {"read fails", "/proc/self/mem", 30, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TNumberList liste;
    const auto before = OpenDescriptors();
    EXPECT_EQ(LoadCode(liste, fall.file), fall.code);
    EXPECT_EQ(OpenDescriptors(), before);
    if (fall.lockable) {
      EXPECT_TRUE(OtherProcessLocks(fall.file, LOCK_EX)) << "a lock was left behind";
    }
  }
  ::close(writer);
}

TEST(FileSource, TheDescriptorIsClosedOnExec) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "1\n");
  const auto before = OpenDescriptors();
  TFileSource source(file);
  std::vector<int> added;
  for (int fd : OpenDescriptors())
    if (!before.count(fd)) added.push_back(fd);
  ASSERT_EQ(added.size(), 1u);
  const int flags = ::fcntl(added.front(), F_GETFD);
  ASSERT_NE(flags, -1);
  EXPECT_TRUE(flags & FD_CLOEXEC);
}

TEST(FileSource, SharesTheFileWithOtherReaders) {
  test::TTempDir dir;
  const auto file = dir.Write("liste.txt", "12\n34\n");
  // Another reader holds a shared lock while the file is loaded.
  const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(other, LOCK_SH), 0);
  TNumberList liste;
  EXPECT_EQ(LoadCode(liste, file), 0);
  EXPECT_EQ(Entries(liste), (std::vector<std::string>{"12", "34"}));
  ::close(other);

  // While the file is open here, other processes read it.
  TFileSource source(file);
  EXPECT_TRUE(OtherProcessLocks(file, LOCK_SH));
  EXPECT_EQ(InChild([&file] {
              TNumberList andere;
              andere.Laden(file);
              return Entries(andere) == std::vector<std::string>{"12", "34"} ? "" : "read other lines";
            }),
            "");
}

TEST(FileSource, LoadsWithStandardInputClosedAndNeverClosesIt) {
  test::TTempDir dir;
  const auto eins = dir.Write("eins.txt", "1\n2\n");
  const auto zwei = dir.Write("zwei.txt", "3\n");
  EXPECT_EQ(InChild([&] {
              ::close(0);
              TNumberList liste;
              // Descriptor 0 is free, so the file gets it.
              if (const int code = LoadCode(liste, eins); code != 0) return "load with 0 free: code " + std::to_string(code);
              if (Entries(liste) != std::vector<std::string>{"1", "2"}) return std::string("wrong lines");
              for (const auto& fehlt : {dir.Path() / "fehlt.txt", dir.Path(), std::filesystem::path("/dev/null"),
                                        std::filesystem::path("/proc/self/mem")})
                LoadCode(liste, fehlt);
              if (::fcntl(0, F_GETFD) != -1) return std::string("a load kept descriptor 0");
              // Now descriptor 0 is someone else's, and loads must leave it alone.
              if (::open("/dev/null", O_RDONLY) != 0) return std::string("descriptor 0 not free after the loads");
              struct stat null {};
              ::fstat(0, &null);
              for (const auto& name : {zwei, dir.Path() / "fehlt.txt", std::filesystem::path("/dev/zero"),
                                       std::filesystem::path("/proc/self/mem"), zwei})
                LoadCode(liste, name);
              struct stat now {};
              if (::fstat(0, &now) != 0) return std::string("a load closed descriptor 0");
              if (now.st_rdev != null.st_rdev || now.st_ino != null.st_ino) return std::string("descriptor 0 changed");
              if (Entries(liste) != std::vector<std::string>{"3"}) return std::string("wrong lines of the second file");
              return std::string();
            }),
            "");
}

}  // namespace
}  // namespace trelbin
