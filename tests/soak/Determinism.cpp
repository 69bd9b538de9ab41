// The bot plays the same levels twice with one seed, each time in a fresh world; the state at
// every scene load must be the same. A difference names the load, its frame and the first line
// of the state (an object, a preference) that differs.
//   determinism LEVELS [SEED]
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/replay/StateHash.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/bot/AutoPlayer.h"

namespace {

struct Snapshot {
    uint64_t frame;
    std::string state;
};

// Takes the state at the first Update after each scene load.
struct StateAtLoad : engine::Behaviour {
    int lastScene = -1;
    std::vector<Snapshot>* out = nullptr;
    void Update() override {
        if (engine::ActiveSceneIndex() == lastScene) return;
        lastScene = engine::ActiveSceneIndex();
        out->push_back({engine::Time::frameCount, engine::StateHash::Canonical(engine::World::Current())});
    }
};

std::vector<Snapshot> Play(int levels, uint32_t seed) {
    std::vector<Snapshot> snapshots;
    engine::World world;
    engine::Random::SeedSession(seed);
    engine::SceneObject* probe = world.CreateObject("state probe");
    world.DontDestroyOnLoad(probe);
    probe->AddComponent<StateAtLoad>()->out = &snapshots;
    if (!world.Scenes().LoadNow(0) || game::AutoPlayer(world, levels).Run() != 0) snapshots.clear();
    return snapshots;
}

std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string x, y;
    while (true) {
        const bool more = bool(std::getline(left, x)), moreRight = bool(std::getline(right, y));
        if (!more && !moreRight) return "";
        if (!more || !moreRight || x != y) return "first run \"" + x + "\", second run \"" + y + "\"";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 4;
    const auto seed = uint32_t(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 17);
    engine::LogCapture::SetEcho(false);
    const std::vector<Snapshot> first = Play(levels, seed), second = Play(levels, seed);
    if (first.empty() || second.empty()) {
        std::printf("determinism: the bot did not finish its levels\n");
        return 1;
    }
    for (size_t i = 0; i < first.size() && i < second.size(); ++i) {
        if (first[i].frame == second[i].frame && first[i].state == second[i].state) continue;
        std::printf("determinism: load %zu differs (frame %llu, then frame %llu): %s\n", i + 1,
                    (unsigned long long)first[i].frame, (unsigned long long)second[i].frame,
                    FirstDifference(first[i].state, second[i].state).c_str());
        return 1;
    }
    if (first.size() != second.size()) {
        std::printf("determinism: %zu scene loads, then %zu\n", first.size(), second.size());
        return 1;
    }
    std::printf("determinism: %zu scene loads, the same state at each\n", first.size());
    return 0;
}
