#pragma once
#include <functional>

namespace engine::test {

/// While alive, SQLite's waits (its busy handler's pauses between lock attempts) return at once
/// after calling `onSleep`: a test sees every wait without spending time on it. Connections
/// opened meanwhile keep the hook until they close.
class SqliteSleepHook {
public:
    explicit SqliteSleepHook(std::function<void()> onSleep = [] {});
    ~SqliteSleepHook();
    SqliteSleepHook(const SqliteSleepHook&) = delete;
    SqliteSleepHook& operator=(const SqliteSleepHook&) = delete;

    int Sleeps() const;
};

}  // namespace engine::test
