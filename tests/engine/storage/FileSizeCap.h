#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace engine::test {

/// Caps the size of files this process may write, so that growing one fails as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit saved_{};
    sighandler_t previousHandler_{};
};

}  // namespace engine::test
