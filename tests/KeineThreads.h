// TKeineThreads: while it lives, the system refuses this process any new thread.
#pragma once

#include <cstdlib>
#include <system_error>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace trelbin::test {

// The limit of processes is set to none. Root is bound by no such limit, so for root the
// real and effective user become nobody meanwhile; the saved user stays root to come back.
// File access then is nobody's too.
class TKeineThreads {
 public:
  TKeineThreads() {
    ::getrlimit(RLIMIT_NPROC, &war_);
    ::getresuid(&real_, &wirksam_, &gesichert_);
    gewechselt_ = wirksam_ == 0 && ::setresuid(65534, 65534, 0) == 0;
    const rlimit keine{0, war_.rlim_max};
    ::setrlimit(RLIMIT_NPROC, &keine);
  }
  ~TKeineThreads() {
    ::setrlimit(RLIMIT_NPROC, &war_);
    // A test left as nobody would go on with other rights than it was started with.
    if (gewechselt_ && ::setresuid(real_, wirksam_, gesichert_) != 0) std::abort();
  }
  TKeineThreads(const TKeineThreads&) = delete;
  TKeineThreads& operator=(const TKeineThreads&) = delete;

  // Whether a thread is really refused now, so that a test does not pass for want of it.
  static bool Verweigert() {
    try {
      std::thread([] {}).join();
    } catch (const std::system_error&) {
      return true;
    }
    return false;
  }

 private:
  rlimit war_{};
  uid_t real_ = 0, wirksam_ = 0, gesichert_ = 0;
  bool gewechselt_ = false;
};

}  // namespace trelbin::test
