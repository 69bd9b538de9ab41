/*
 * Runs the level-building commands on scene files and checks what they write back. Each test puts
 * a small JSON scene, or the shipped match scene with a tool object added, into a temporary
 * folder. RunSceneCommand then names an object and a command, returns an empty string on success,
 * and saves the result over the same file. The tests read that file again, and two of them also
 * rebuild and rewrite it to show that nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/DefaultContentFolder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneCommand.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneWriter.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"
#include "game/core/GameHandler.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/EncapsulateBounds.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/match/MatchScene.h"

namespace {

using nlohmann::json;

// A missing or malformed file makes json::parse throw, which fails the test at once.
json Read(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// The temporary stream closes at the end of the statement, so the whole file is on disk before a
// command opens it.
void Write(const std::string& path, const json& scene) { std::ofstream(path) << scene.dump(2); }

json Named(const std::vector<std::string>& names) {
    json children = json::array();
    for (const std::string& name : names) children.push_back({{"name", name}});
    return children;
}

/// Everything the written scene builds, written once more: a file the tool wrote reads back as
/// the same scene.
json Rewritten(const std::string& path) {
    engine::World world(match_test::Options());
    engine::SceneLoader loader(world);
    // BuildScene reports errors as text, so an empty string means that the scene was built.
    EXPECT_EQ(loader.BuildScene(engine::ReadContentJson(path), path), "");
    std::vector<engine::SceneObject*> roots;
    // Only objects without a parent are collected, and those kept across loads are left out
    // because they do not belong to the file being checked.
    for (const auto& o : world.objects())
        if (!o->transform().parent() && !o->keptAcrossLoads()) roots.push_back(o.get());
    json scene = engine::WriteScene(roots, world.Resources());
    // Comes after WriteScene, because roots holds plain pointers to objects that the world owns.
    world.AbortBuild();
    return scene;
}

TEST(LevelTools, PlacesObjectsInAGridOfRows) {
    engine::test::TempFolder folder;
    json objects = json::array();
    json refs = json::array();
    // Every object starts at (5, 5, 5), a place no grid cell has, so an object the command missed
    // is noticed.
    for (int i = 0; i < 7; ++i) {
        objects.push_back({{"name", "Object " + std::to_string(i)}, {"@id", "o" + std::to_string(i)},
                           {"position", {5, 5, 5}}});
        refs.push_back("o" + std::to_string(i));
    }
    // The tester refers to the objects by their "@id" values, and their order in allObjects
    // decides their cells.
    objects.push_back({{"name", "Tester"}, {"components", {{{"type", "GameTester"}, {"allObjects", refs}, {"gridWidth", 3}}}}});
    Write(folder.File("grid.json"), {{"objects", objects}});
    {
        engine::World world(match_test::Options());
        ASSERT_EQ(engine::RunSceneCommand(world, folder.File("grid.json"), "Tester", "PlaceAllObjectsInAGrid"), "");
        EXPECT_TRUE(engine::LogCapture::Contains("Place Objects"));
    }
    const json written = Read(folder.File("grid.json"));
    // With a width of 3, object i goes to x = 0.75 * (i % 3) and z = 1 + i / 3 in whole numbers.
    // Object 4 lands at (0.75, 0, 2), and object 6 opens a third row at (0, 0, 3).
    const std::vector<std::array<float, 3>> expected = {{0, 0, 1}, {0.75f, 0, 1}, {1.5f, 0, 1}, {0, 0, 2},
                                                        {0.75f, 0, 2}, {1.5f, 0, 2}, {0, 0, 3}};
    for (int i = 0; i < 7; ++i)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(written["objects"][i]["position"][axis].get<float>(), expected[size_t(i)][size_t(axis)]) << i;
    // A file that reads back as the same scene must also write out the same, down to the
    // references.
    EXPECT_EQ(Rewritten(folder.File("grid.json")), written);
}

TEST(LevelTools, KeepsOneCandidateOfEachKind) {
    engine::test::TempFolder folder;
    // The third child repeats the name A, and the name alone makes it the same kind.
    const json scene = {{"objects",
                         {{{"name", "Candidates"}, {"@id", "candidates"}, {"children", Named({"A", "B", "A", "C"})}},
                          {{"name", "Utility"},
                           {"components", {{{"type", "MatchObjectsUtility"}, {"objectsParent", "candidates"}}}}}}}};
    Write(folder.File("kinds.json"), scene);
    {
        engine::World world(match_test::Options());
        ASSERT_EQ(engine::RunSceneCommand(world, folder.File("kinds.json"), "Utility", "AddObjectsToList"), "");
    }
    const json written = Read(folder.File("kinds.json"));
    const json& children = written["objects"][0]["children"];
    // An active object is written without an "active" key, so the key's absence is what shows that
    // it was kept.
    EXPECT_FALSE(children[0].contains("active"));
    EXPECT_FALSE(children[1].contains("active"));
    EXPECT_EQ(children[2]["active"], false) << "the second A is hidden";
    EXPECT_FALSE(children[3].contains("active"));
    // Each kind is listed once, in order of first appearance. The children have no "@id" here, so
    // the written list refers to them by name.
    EXPECT_EQ(written["objects"][1]["components"][0]["matchableObjects"], json({"A", "B", "C"}));
}

// Both failures must return a message that begins with the file's path, and neither may save. The
// last check compares parsed JSON, so it is about the content and not the formatting.
TEST(LevelTools, RefusesAnUnknownObjectOrCommandAndLeavesTheFile) {
    engine::test::TempFolder folder;
    const json scene = {{"objects", {{{"name", "Utility"}, {"components", {{{"type", "MatchObjectsUtility"}}}}}}}};
    Write(folder.File("scene.json"), scene);
    engine::World world(match_test::Options());
    EXPECT_EQ(engine::RunSceneCommand(world, folder.File("scene.json"), "Nobody", "AddObjectsToList"),
              folder.File("scene.json") + ": no object named \"Nobody\"");
    EXPECT_EQ(engine::RunSceneCommand(world, folder.File("scene.json"), "Utility", "Explode"),
              folder.File("scene.json") + ": \"Utility\" has no behaviour with the command Explode");
    EXPECT_EQ(Read(folder.File("scene.json")), scene);
}

TEST(LevelTools, TheBoundsOfWhatAnObjectDrawsAlwaysHoldTheOrigin) {
    engine::World world(match_test::Options());
    engine::SceneObject* group = world.CreateObject("Group");
    for (float x : {5.25f, 5.75f}) {
        engine::SceneObject* part = world.CreateObject("Part", &group->transform());
        part->transform().SetPosition({x, 1.0f, 0.0f});
        part->transform().SetLocalScale(glm::vec3(0.5f));
        part->AddComponent<engine::MeshRenderer>()->mesh = engine::Resources::Load<engine::Mesh>("cube");
    }
    // The two cubes reach from 5.0 to 6.0 in x and from 0.75 to 1.25 in y, each being half a unit
    // wide. The box still starts at 0 on both axes, because it grows from the origin instead of
    // from the first part.
    const engine::Bounds box = game::EncapsulateBounds(*group);
    EXPECT_NEAR(box.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(box.max().x, 6.0f, 1e-4f);
    EXPECT_NEAR(box.min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(box.max().y, 1.25f, 1e-4f);
}

TEST(LevelTools, AMatchSceneTheToolRewroteLoadsUnchangedAndPlays) {
    engine::test::TempFolder folder;
    json scene = Read(engine::DefaultContentFolder() + "/scenes/match1.json");
    // The tool object is added to a copy of the shipped scene in memory, so the content folder
    // stays as it is.
    scene["objects"].push_back({{"name", "Level Tools"},
                                {"components",
                                 {{{"type", "MatchObjectsUtility"}, {"objectsParent", "candidates"},
                                   {"randomPosMin", {-1, 0, 0.5}}, {"randomPosMax", {1, 0, 2.5}}}}}});
    Write(folder.File("match.json"), scene);
    {
        engine::World world(match_test::Options());
        ASSERT_EQ(engine::RunSceneCommand(world, folder.File("match.json"), "Level Tools", "PlaceObjectsRandomly"), "");
    }
    const json written = Read(folder.File("match.json"));
    // json::diff returns a list of changes that is empty for equal documents, so a failure prints
    // the differing paths instead of two whole scenes.
    EXPECT_EQ(json::diff(Rewritten(folder.File("match.json")), written), json::array());

    // A fresh world plays the rewritten file, with nothing left over from the world in which the
    // command ran.
    engine::World world(match_test::Options());
    ASSERT_TRUE(world.Scenes().LoadFileNow(folder.File("match.json")));
    world.Frame();
    auto* handler = world.FindObjectOfType<game::MatchObjectsHandler>();
    ASSERT_NE(handler, nullptr);
    handler->StartGamePlay();
    world.Frame();
    // Put together by hand around the world that already has this file loaded. The handler and
    // station must be set before Pairs and DropOnStation are used.
    match_test::MatchScene scene_{{world}};
    scene_.handler = handler;
    scene_.station = handler->matchObjects;
    const auto pair = scene_.Pairs().at(0);
    scene_.DropOnStation(*pair[0]);
    scene_.DropOnStation(*pair[1]);
    // The counter goes up by one for a pair, not for each object dropped.
    EXPECT_EQ(scene_.station->objectsMatched, 1.0f);
}

}  // namespace
