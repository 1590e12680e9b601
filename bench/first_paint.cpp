// first_paint: starts a program on the X display and reports when its first window is
// first drawn into (XDamage), and its resident memory once it has settled.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Windows may go away or refuse a damage object (input-only ones); that is no error here.
int Ignore(Display*, XErrorEvent*) { return 0; }

long RssKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0;
  if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_paint: no X display with the DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(Ignore);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }

  // Damage is asked for as soon as a window exists, so no drawing can slip past before it.
  double paintedMs = -1;
  while (paintedMs < 0) {
    while (XPending(display) == 0) {
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(ConnectionNumber(display), &fds);
      timeval wait{10, 0};
      if (select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait) <= 0) {
        std::fprintf(stderr, "first_paint: no window drawn within 10 s\n");
        kill(child, SIGKILL);
        return 1;
      }
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify)
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    else if (event.type == damageEvent + XDamageNotify)
      paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long rss = RssKiB(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("%.1f %ld\n", paintedMs, rss);
  XCloseDisplay(display);
  return 0;
}
