/*
 * Breaks shipped level scenes in one way at a time and checks that the linter reports the right
 * scene, object and rule. Each row of kCases holds a change to the scene's JSON; LintContent
 * applies it in a temporary content folder, Lint loads that folder into a world and runs
 * LintScene, and the test searches the findings. Level and Named locate the part of the JSON to
 * change.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/scene/World.h"
#include "game/levelcheck/LevelLint.h"
#include "game/levelcheck/LintContent.h"

using levelcheck_test::LintContent;
using levelcheck_test::Named;
using nlohmann::json;

namespace {

// LintContent lists the splash, the menu and then the changed scene, so the changed one is at
// index 2.
constexpr int kChangedScene = 2;

// The path must match the finding's path exactly, while the rule only has to appear somewhere in
// its text.
struct LintCase {
    const char* what;
    const char* scene;
    std::function<void(json&)> change;
    const char* path;  // where the finding is
    const char* rule;  // part of what it says
};

// Test names say the case, not its bytes.
void PrintTo(const LintCase& c, std::ostream* out) { *out << c.what; }

// The screen size matters to the result, because the size rule is measured in pixels. The findings
// are returned by value and outlive the world made here.
std::vector<game::LintFinding> Lint(const LintContent& content) {
    engine::WorldOptions options;
    options.contentDir = content.Path();
    options.screenWidth = 540;
    options.screenHeight = 960;
    engine::World world(options);
    game::LintOptions lint;
    lint.yawSteps = 4;
    return game::LintScene(world, kChangedScene, lint);
}

std::string Lines(const std::vector<game::LintFinding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.Line() + "\n";
    return out;
}

// Returns a reference into the scene, so assigning through it edits the scene itself. A missing
// component type throws, which stops the case instead of linting an unchanged scene.
json& Level(json& scene, const char* type) {
    for (json& component : (*Named(scene, "Level"))["components"])
        if (component["type"] == type) return component;
    throw std::runtime_error(std::string("no ") + type);
}

// The expected texts contain numbers from the shipped scenes, such as 14 cups against the 15 asked
// for, so editing those scenes can mean updating rows here. In the sort row the range {3, 9} is
// reported as up to 8 kinds, because its upper end is not included.
const LintCase kCases[] = {
    {"too few candidates", "living_room", [](json& s) { Level(s, "Level_Handler")["objectsToBeFound"] = 15; },
     "Living room/Cups", "has 14 candidates for objectsToBeFound 15"},
    {"variant lists of unequal length", "living_room",
     [](json& s) { Level(s, "Level_Handler")["multipleEnvParent"] = {"dressing1", "dressing2"}; }, "Level",
     "list 3, 2 and 3 entries"},
    {"no time", "living_room", [](json& s) { Level(s, "Level_Handler")["levelTime"] = 0; }, "Level",
     "levelTime is 0.0"},
    {"a candidate without a collider", "living_room",
     [](json& s) {
         // The new value is built completely before it is assigned, so the old position is copied
         // before the cup is overwritten. What remains is a mesh without a collider.
         json& cup = *Named(s, "Cup (2)");
         cup = {{"name", "Cup (2)"}, {"active", false}, {"position", cup["position"]},
                {"components", {{{"type", "MeshRenderer"}, {"mesh", "cup"}}}}};
     },
     "Living room/Cups/Cup (2)", "has no collider"},
    {"two findables in one place", "living_room",
     [](json& s) { (*Named(s, "Cup (1)"))["position"] = (*Named(s, "Cup (2)"))["position"]; }, "Living room/Cups/Cup (1)",
     "overlaps Cup (2)"},
    {"a findable out of the camera's reach", "living_room", [](json& s) { (*Named(s, "Cup (4)"))["position"] = {30, 0, 30}; },
     "Living room/Cups/Cup (4)", "not visible"},
    {"a findable shut in a box", "living_room",
     [](json& s) {
         // The crate takes the position of Cup (5) so that it encloses the cup, which itself stays
         // unchanged.
         json& room = *Named(s, "Living room");
         room["children"].push_back({{"name", "Crate"},
                                     {"position", (*Named(s, "Cup (5)"))["position"]},
                                     {"scale", 0.8},
                                     {"components", {{{"type", "MeshRenderer"}, {"mesh", "cube"}}}}});
     },
     "Living room/Cups/Cup (5)", "not visible"},
    {"a findable smaller than a fingertip", "living_room", [](json& s) { (*Named(s, "Cup (6)"))["scale"] = 0.2; },
     "Living room/Cups/Cup (6)", "under a fingertip (44 px)"},
    {"a template that does not exist", "living_room", [](json& s) { (*Named(s, "Cup (3)"))["template"] = "NoSuchCup"; },
     "", "does not build"},
    {"a match scatter box through a wall", "match1", [](json& s) { Level(s, "MatchObjectsHandler")["maxRandomRange"][0] = 3.5; },
     "Level", "lies beyond Room/"},
    {"a match objective past the pairs in play", "match1",
     [](json& s) { Level(s, "MatchObjectsHandler")["objectToCollect"] = 5; }, "Level", "the counter cannot reach it"},
    {"a sort draw of more kinds than candidates", "sort1",
     [](json& s) { Level(s, "SortObjectsHandler")["objectsToSpawnMinMaxRange"] = {3, 9}; }, "Level",
     "asks for up to 8 kinds of 6 candidates"},
};

class LevelLint : public testing::TestWithParam<LintCase> {};

}  // namespace

TEST_P(LevelLint, NamesTheSceneTheObjectAndTheRule) {
    const LintCase& c = GetParam();
    // The temporary content folder lives until the end of this statement, which covers the whole
    // lint run.
    const std::vector<game::LintFinding> findings = Lint(LintContent(c.scene, c.change));
    // One matching finding is enough. Others are allowed, since a single change may break more
    // than one rule, and all of them are printed on failure.
    bool named = false;
    for (const auto& f : findings)
        named |= f.scene == std::string("scenes/") + c.scene + ".json" && f.path == c.path &&
                 f.rule.find(c.rule) != std::string::npos;
    EXPECT_TRUE(named) << c.what << ": expected " << c.path << ": ..." << c.rule << "... in\n" << Lines(findings);
}

// GoogleTest accepts only letters, digits and underscores here, so "no time" becomes no_time.
// Names must also be unique, so two cases may not differ only in punctuation. The cast is needed
// because isalnum is undefined for negative char values.
std::string CaseName(const testing::TestParamInfo<LintCase>& param) {
    std::string name;
    for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rules, LevelLint, testing::ValuesIn(kCases), CaseName);
