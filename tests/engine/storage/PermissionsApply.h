#pragma once
#include <cstdint>

namespace engine::test {

/// While alive, file permissions hold for this thread even when it runs as root (which may
/// otherwise write a read-only file), so that a test can make a file or folder read-only.
class PermissionsApply {
public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

private:
    [[maybe_unused]] uint32_t savedEffective_ = 0;  // none to save where there are no capabilities
};

}  // namespace engine::test
