#pragma once

#include <sys/resource.h>

#include <csignal>

namespace platform::testing {

// While it lives, every write that would make a file longer fails, as on a full disk, so that
// tests can see what a failed save leaves behind. The limit holds for root too.
class FailingWrites {
  public:
    FailingWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        // Passing the limit raises a signal that would end the process; the write fails instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FailingWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace platform::testing
