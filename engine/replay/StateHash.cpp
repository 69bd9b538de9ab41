/*
 * Turns the world into text and hashes that text, so two differing hashes can be explained by
 * comparing their Canonical() output. Game code adds its own numbers through AddPart to one
 * process-wide list, which Canonical reads after the scene, preferences and objects. Order counts:
 * the same objects or parts listed in another order give another hash.
 */
#include "engine/replay/StateHash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <variant>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

struct Part {
    std::string name;
    std::function<std::vector<double>()> numbers;
};

std::vector<Part>& Parts() {
    // Built on first use, so AddPart also works from static initializers, whatever order they run
    // in.
    static std::vector<Part> parts;
    return parts;
}

// Whole ten-thousandths: "-0" and the float's last bits can't tell two machines apart.
std::string Rounded(double value) {
    // Handled first because llround has no meaningful result for NaN or infinity.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    // 1.23456 becomes 12345.6 and then "12346"; -0.00001 becomes -0.1 and then "0". The clamp
    // keeps huge values within the range of long long.
    const long long units = std::llround(std::clamp(value * 1e4, -9e18, 9e18));
    return std::to_string(units);
}

void AddNumbers(std::string& out, std::initializer_list<float> numbers) {
    for (float n : numbers) out += ' ' + Rounded(n);
}

}  // namespace

void StateHash::AddPart(std::string name, std::function<std::vector<double>()> part) {
    Parts().push_back(Part{std::move(name), std::move(part)});
}

std::string StateHash::Canonical(World& world) {
    std::string out = "scene " + std::to_string(world.Scenes().activeSceneIndex()) + "\n";
    for (const auto& [key, value] : world.Prefs().Entries()) {
        out += "pref " + key;
        if (const int* i = std::get_if<int>(&value)) out += " int " + std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) out += " float " + Rounded(*f);
        else out += " string " + std::get<std::string>(value);
        out += '\n';
    }
    for (const auto& object : world.objects()) {
        // Objects already marked for destruction are left out, even though they are still in the
        // list.
        if (object->destroyPending()) continue;
        const Transform& t = object->transform();
        const glm::vec3 p = t.localPosition(), s = t.localScale();
        const glm::quat r = t.localRotation();
        out += "object " + object->name + (object->activeSelf() ? " on" : " off");
        AddNumbers(out, {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z});
        out += '\n';
    }
    for (const Part& part : Parts()) {
        out += "part " + part.name;
        for (double n : part.numbers()) out += ' ' + Rounded(n);
        out += '\n';
    }
    return out;
}

std::string StateHash::Of(World& world) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : Canonical(world)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen digits, padded with leading zeros, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace engine
