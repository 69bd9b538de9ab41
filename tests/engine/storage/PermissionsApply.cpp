#include "PermissionsApply.h"

// Only Linux has capabilities; elsewhere (a wasm build under Node) there are none to drop.
#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine::test {
namespace {

// The capabilities that let root pass over permission bits.
constexpr uint32_t kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

void SetEffective(uint32_t effective) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    data[0].effective = effective;
    syscall(SYS_capset, &header, data);
}

uint32_t Effective() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    return data[0].effective;
}

}  // namespace

PermissionsApply::PermissionsApply() : savedEffective_(Effective()) {
    if (savedEffective_ & kOverrides) SetEffective(savedEffective_ & ~kOverrides);
}

PermissionsApply::~PermissionsApply() {
    if (savedEffective_ & kOverrides) SetEffective(savedEffective_);
}
#else
namespace engine::test {
PermissionsApply::PermissionsApply() = default;
PermissionsApply::~PermissionsApply() = default;
#endif

}  // namespace engine::test
