#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace engine {

/// The game's one source of randomness. Every draw starts from a seed of its own, taken from the
/// session's sequence (seeded once per World by the system), so a recording can list the seeds
/// and a replay can hand the same ones back.
class Random {
public:
    /// A generator seeded for one draw.
    static std::mt19937& ForDraw();
    /// One whole number in [min, maxExclusive) from a draw of its own. The standard
    /// distributions differ between standard libraries; this is the same everywhere, so a seed
    /// picks the same thing on every build.
    static int Range(int min, int maxExclusive);

    /// Starts the session's sequence from `seed` rather than from the system: the same draws
    /// on every run (hand-written input scripts rely on it).
    static void SeedSession(uint32_t seed);
    /// Hears each seed as it is handed out (a recording).
    static void Watch(std::function<void(uint32_t seed)> watcher);
    /// Hands out the seeds `source` gives in place of the session's (a replay); where it has
    /// none, the session's sequence goes on.
    static void TakeSeedsFrom(std::function<std::optional<uint32_t>()> source);
    /// Back to the session's sequence, unwatched (the recording or replay is over).
    static void Release();
};

}  // namespace engine
