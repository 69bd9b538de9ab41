/*
 * Copies the default SQLite VFS, swaps in a sleep that counts and calls back, and makes the copy
 * the default until destruction. The state is one static, so only one hook may be alive at a time.
 */
#include "SqliteSleepHook.h"

#include <sqlite3.h>

#include <utility>

namespace engine::test {
namespace {

// The system's VFS with only its sleep replaced, registered as the default one.
struct HookState {
    sqlite3_vfs* system = nullptr;
    sqlite3_vfs hooked{};
    std::function<void()> onSleep;
    int sleeps = 0;
};

HookState& State() {
    // Static storage outlives each hook, because connections opened meanwhile still point at the
    // copied VFS.
    static HookState state;
    return state;
}

int Sleep(sqlite3_vfs*, int microseconds) {
    ++State().sleeps;
    State().onSleep();
    return microseconds;
}

}  // namespace

SqliteSleepHook::SqliteSleepHook(std::function<void()> onSleep) {
    HookState& state = State();
    state.system = sqlite3_vfs_find(nullptr);
    state.hooked = *state.system;
    // The system VFS stays registered too, so the copy needs its own name.
    state.hooked.zName = "hideout-test-sleep-hook";
    state.hooked.xSleep = Sleep;
    state.onSleep = std::move(onSleep);
    state.sleeps = 0;
    sqlite3_vfs_register(&state.hooked, 1);
}

SqliteSleepHook::~SqliteSleepHook() {
    sqlite3_vfs_unregister(&State().hooked);
    sqlite3_vfs_register(State().system, 1);
}

int SqliteSleepHook::Sleeps() const { return State().sleeps; }

}  // namespace engine::test
