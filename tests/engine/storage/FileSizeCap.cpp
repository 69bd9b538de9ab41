#include "FileSizeCap.h"

namespace engine::test {

FileSizeCap::FileSizeCap(rlim_t bytes) {
    // A write past the cap then fails with EFBIG instead of the signal killing the process.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit capped = saved_;
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
}

FileSizeCap::~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
}

}  // namespace engine::test
