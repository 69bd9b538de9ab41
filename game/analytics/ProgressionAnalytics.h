#pragma once
#include <string>

namespace game {

/// The progression analytics SDK: level start, complete and fail with two progression texts.
/// Its start-up behaviour is not in the game yet, so `initialized` stays false and callers
/// skip their progression events, as they do for an SDK that has not been started.
struct ProgressionAnalytics {
    enum class Status { Start, Complete, Fail };

    static inline bool initialized = false;

    static void NewProgressionEvent(Status status, const std::string& progression1, const std::string& progression2);
};

}  // namespace game
