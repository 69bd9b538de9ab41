/*
 * Gives each draw a generator freshly seeded from a replay source or the session's sequence, and
 * tells a watcher which seed was used. All of it works on one shared session, which a reset
 * registered with the World replaces and seeds from the system.
 */
#include "engine/random/Random.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct Session {
    std::mt19937 seeds;
    std::mt19937 draw;
    std::function<void(uint32_t)> watcher;
    std::function<std::optional<uint32_t>()> source;
};

// Built on first use, so it exists whenever another static initializer calls in.
Session& State() {
    static Session session;
    return session;
}

const bool resetWithEveryWorld [[maybe_unused]] = (World::AddStaticReset([] {
    State() = Session{};
    State().seeds.seed(std::random_device{}());
}), true);

}  // namespace

std::mt19937& Random::ForDraw() {
    Session& s = State();
    const std::optional<uint32_t> given = s.source ? s.source() : std::nullopt;
    // The session's sequence advances only when the source gives no seed.
    const uint32_t seed = given ? *given : uint32_t(s.seeds());
    if (s.watcher) s.watcher(seed);
    s.draw.seed(seed);
    return s.draw;
}

int Random::Range(int min, int maxExclusive) {
    // Drawn before the range check, so an empty range still uses up one seed.
    std::mt19937& draw = ForDraw();
    if (maxExclusive <= min) return min;
    const uint32_t span = uint32_t(maxExclusive - min);
    // Rejecting the top remainder keeps every value equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With a span of 10 the limit is 4294967290, a multiple of 10.
    uint32_t value = draw();
    while (value >= limit) value = draw();
    return min + int(value % span);
}

void Random::SeedSession(uint32_t seed) { State().seeds.seed(seed); }

void Random::Watch(std::function<void(uint32_t)> watcher) { State().watcher = std::move(watcher); }

void Random::TakeSeedsFrom(std::function<std::optional<uint32_t>()> source) { State().source = std::move(source); }

void Random::Release() {
    State().watcher = nullptr;
    State().source = nullptr;
}

}  // namespace engine
