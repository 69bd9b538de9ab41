/*
 * Checks that scene files become objects in a World, and that a file which cannot be loaded leaves
 * the World as it was. The tests load the listed scenes by index, or write a small JSON file into
 * the world's data folder and load it by path. They then look at the objects, at the references
 * between them, and at two shared records, the test journal and the captured log, which are
 * cleared before each test. The last test copies live objects and templates and checks where the
 * references in the copy point.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/log/Log.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::LogCapture;
using engine::World;
using test::Quiet;
using test::Recorder;

namespace {

// Returns the first match, or null when no recorder has the label, so callers check the result
// before using it. Passing true makes the search include inactive objects, which the test below
// needs for the inactive lamp.
Recorder* RecorderLabelled(World& w, const std::string& label) {
    for (Recorder* r : w.FindObjectsOfType<Recorder>(true))
        if (r->label == label) return r;
    return nullptr;
}

class SceneFiles : public testing::Test {
protected:
    // Runs after the world member has been built, so anything logged while building it is dropped
    // as well. The journal and the log are shared by all tests in the program and would otherwise
    // carry lines over from one to the next.
    void SetUp() override {
        test::Journal().clear();
        LogCapture::Clear();
    }
    World world{test::ContentOptions("content")};
};

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesAndTemplates) {
    ASSERT_EQ(world.Scenes().sceneCount(), 3);
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    EXPECT_EQ(world.Scenes().activeSceneIndex(), 0);
    auto* room = world.Find("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_NEAR(glm::distance(room->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(room->transform().localScale().x, 2.0f, 1e-6f);
    auto* lamp = room->transform().Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->gameObject().activeSelf());
    EXPECT_EQ(lamp->gameObject().layer, 8);

    auto* roomRec = RecorderLabelled(world, "room");
    auto* lampRec = RecorderLabelled(world, "lamp");
    // Stops the test here if either recorder is missing, since the lines below dereference both.
    ASSERT_TRUE(roomRec && lampRec);
    EXPECT_EQ(roomRec->other.get(), &lamp->gameObject());
    EXPECT_EQ(roomRec->peer.get(), lampRec) << "an object id fills a component reference with its component";
    // The two recorders point at each other, so one of the references names an object that comes
    // later in the file. It can only be filled once both exist.
    EXPECT_EQ(lampRec->peer.get(), roomRec);
    ASSERT_EQ(roomRec->list.size(), 3u);
    EXPECT_EQ(roomRec->list[1].get(), room);
    EXPECT_EQ(roomRec->list[2].get(), &room->transform().Find("Widget A")->gameObject())
        << "\"instance/inner\" reaches an id inside a template instance";

    auto* widget = room->transform().Find("Widget A");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gameObject().GetComponent<Quiet>()->value, 7) << "the instance overrides the template";
    EXPECT_EQ(widget->gameObject().GetComponent<Recorder>()->other.get(), &widget->gameObject())
        << "template ids resolve inside the template";
    EXPECT_NE(widget->Find("Knob"), nullptr);
    // Only the active objects woke.
    EXPECT_NE(std::find(test::Journal().begin(), test::Journal().end(), "room.Awake"), test::Journal().end());
    // The lamp was loaded inactive, so its Awake must not have run, although the object and its
    // recorder exist and hold their references.
    EXPECT_EQ(std::find(test::Journal().begin(), test::Journal().end(), "lamp.Awake"), test::Journal().end());
}

TEST_F(SceneFiles, KeptObjectsSurviveALoadAndTheRestIsDestroyed) {
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    world.DontDestroyOnLoad(world.Find("Keeper"));
    // The reference follows the object's life, so it can be tested after the load has destroyed
    // the room. A plain pointer could not.
    engine::Ref<engine::SceneObject> room = world.Find("Room");
    // Only places a request. The room is still there on the next line, and the switch happens
    // inside the Frame call.
    engine::LoadScene(1);
    EXPECT_TRUE(room) << "a load waits for the end of the frame";
    world.Frame();
    EXPECT_FALSE(room);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_NE(world.Find("Second"), nullptr);
    EXPECT_EQ(engine::ActiveSceneIndex(), 1);
}

TEST_F(SceneFiles, AnObjectTheFileMarksToBeKeptSurvivesALoad) {
    const std::string file = world.dataDir() + "/kept.json";
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the file is loaded.
    std::ofstream(file) << R"({"objects": [{"name": "Service", "keepAcrossLoads": true, "active": false},
                                            {"name": "Scenery"}]})";
    ASSERT_TRUE(world.Scenes().LoadFileNow(file));
    engine::Ref<engine::SceneObject> scenery = world.Find("Scenery");
    ASSERT_TRUE(world.Scenes().LoadNow(1));
    EXPECT_FALSE(scenery);
    // The kept object comes first in the list, ahead of those the new scene added.
    ASSERT_EQ(world.objects().front()->name, "Service");
    EXPECT_TRUE(world.objects().front()->keptAcrossLoads());
    EXPECT_FALSE(world.objects().front()->activeSelf()) << "kept as the file left it";
}

TEST_F(SceneFiles, BackgroundLoadCompletesOnALaterFrame) {
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    // Unlike LoadScene, which is through after one frame, the background load needs two. After the
    // first frame the old scene is still whole and the operation is not done.
    auto op = engine::LoadSceneAsync(1);
    world.Frame();
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(world.Find("Room"), nullptr);
    world.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.Find("Room"), nullptr);
    EXPECT_NE(world.Find("Second"), nullptr);
}

TEST_F(SceneFiles, ABrokenSceneNamesFileObjectAndFieldAndLoadsNothing) {
    ASSERT_TRUE(world.Scenes().LoadNow(1));
    // Counted before the attempt, so that an object left over from a half-built scene would show
    // as a difference.
    const size_t before = world.objects().size();
    EXPECT_FALSE(world.Scenes().LoadNow(2));
    EXPECT_TRUE(LogCapture::Contains("broken.json: object 'Room/Table' component 'Quiet' field 'value': expected a whole number"))
        << (LogCapture::Lines().empty() ? "" : LogCapture::Lines().back());
    EXPECT_EQ(world.objects().size(), before) << "nothing of the broken scene stays";
    EXPECT_EQ(world.Find("Fine"), nullptr);
    EXPECT_NE(world.Find("Second"), nullptr) << "the current scene goes on";
    EXPECT_EQ(world.Scenes().activeSceneIndex(), 1);
}

TEST_F(SceneFiles, MalformedInputsAreNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row breaks a single rule and gives the part of the message that has to name the place.
    // Nested objects are named by their path, so B inside A appears as 'A/B'.
    const Case cases[] = {
        {"{\"objects\": [ {\"name\": \"A\", ", "not valid JSON"},
        {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}", "object 'A' component 'Nope': no such component type"},
        {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Recorder\", \"peer\": \"ghost\"}]}]}",
         "object 'A' component 'Recorder' field 'peer': no object or component has \"@id\": \"ghost\""},
        {"{\"objects\": [{\"name\": \"A\", \"colour\": 1}]}", "object 'A' field 'colour': unknown key"},
        {"{\"objects\": [{\"name\": \"A\", \"keepAcrossLoads\": 1}]}", "object 'A' field 'keepAcrossLoads': expected true or false"},
        {"{\"objects\": [{\"name\": \"A\", \"children\": [{\"name\": \"B\", \"keepAcrossLoads\": true}]}]}",
         "object 'A/B' field 'keepAcrossLoads': only an object at the top of the scene can be kept"},
        {"{\"objects\": [{\"name\": \"A\", \"position\": [1, 2]}]}", "object 'A' transform: expected a list of 3 numbers"},
        {"{\"objects\": [{\"name\": \"A\", \"template\": \"Missing\"}]}", "object 'A' field 'template': no template \"Missing\""},
        {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Recorder\", \"wings\": 2}]}]}",
         "object 'A' component 'Recorder' field 'wings': Recorder has no such field"},
    };
    const std::string file = world.dataDir() + "/case.json";
    // The same file is overwritten for every row, and the log is cleared each time so that a
    // message from an earlier row cannot satisfy a later one.
    for (const Case& c : cases) {
        std::ofstream(file) << c.json;
        LogCapture::Clear();
        EXPECT_FALSE(world.Scenes().LoadFileNow(file)) << c.json;
        EXPECT_TRUE(LogCapture::Contains(c.message))
            << c.json << "\n got: " << (LogCapture::Lines().empty() ? "" : LogCapture::Lines().back());
        EXPECT_TRUE(LogCapture::Contains("case.json")) << "the file is named";
        // Nothing was loaded into this world before, so any object here would be a leftover of the
        // refused file.
        EXPECT_TRUE(world.objects().empty());
    }
}

// `levels` objects named "N", each the only child of the one before: {"name": "N", "children": [...]}.
std::string NestedObjects(int levels) {
    std::string json;
    // Opens one list for each level but the innermost, and the second loop closes as many. Three
    // levels give two openings, the inner object and two closings. Zero or one level gives a
    // single object.
    for (int i = 1; i < levels; ++i) json += R"({"name": "N", "children": [)";
    json += R"({"name": "N"})";
    for (int i = 1; i < levels; ++i) json += "]}";
    return json;
}

// Gives the path of the object at that depth in NestedObjects, as error messages write it: 3 gives
// "N/N/N".
std::string PathOfDepth(int levels) {
    std::string path = "N";
    for (int i = 1; i < levels; ++i) path += "/N";
    return path;
}

// Two limits are at work: 64 levels of objects and 256 levels of JSON. Each object level costs two
// JSON levels, its list and itself, so 65 objects need 1 + 2 * 65 = 131 and reach the object
// limit, while 10,000 objects hit the JSON limit first. Under the template instance W, the object
// at fault is the 64th N, since W itself counts as a level.
TEST_F(SceneFiles, AnythingNestedTooDeepIsRefusedInOneLineAndTheSceneStays) {
    struct Case {
        const char* name;
        std::string objects;
        std::string message;  // empty: it loads
    };
    const std::string tooDeep = ": objects nest too deep (more than 64 levels)";
    const Case cases[] = {
        {"64 levels", NestedObjects(64), ""},
        {"65 levels", NestedObjects(65), "case.json: object '" + PathOfDepth(65) + "'" + tooDeep},
        {"100 levels under a template instance", R"({"name": "W", "template": "Widget", "children": [)" + NestedObjects(100) + "]}",
         "case.json: object 'W/" + PathOfDepth(64) + "'" + tooDeep},
        {"10,000 levels", NestedObjects(10000), "case.json: nests deeper than 256 levels"},
        {"a field 100,000 lists deep", R"({"name": "A", "layer": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "case.json: nests deeper than 256 levels"},
    };
    const std::string file = world.dataDir() + "/case.json";
    for (const Case& c : cases) {
        std::ofstream(file) << R"({"objects": [)" << c.objects << "]}";
        LogCapture::Clear();
        // The first case loads and its 64 objects stay in the world, so the later refusals are
        // checked against a scene that is not empty.
        const size_t before = world.objects().size();
        EXPECT_EQ(world.Scenes().LoadFileNow(file), c.message.empty()) << c.name;
        if (c.message.empty()) {
            // The list counts nested objects too, not only those at the top.
            EXPECT_EQ(world.objects().size(), 64u) << c.name;
            continue;
        }
        EXPECT_EQ(LogCapture::Lines().size(), 1u) << c.name;
        // Only the first 200 characters are printed on failure, as a message with a deep path can
        // be very long.
        EXPECT_TRUE(LogCapture::Contains(c.message))
            << c.name << "\n got: " << (LogCapture::Lines().empty() ? "" : LogCapture::Lines().back().substr(0, 200));
        EXPECT_EQ(world.objects().size(), before) << c.name << ": the scene before stays as it was";
    }
}

TEST_F(SceneFiles, InstantiateRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    auto* outside = world.CreateObject("outside");
    auto* root = world.CreateObject("root");
    auto* child = world.CreateObject("child", &root->transform());
    auto* rr = root->AddComponent<Recorder>();
    auto* cr = child->AddComponent<Recorder>();
    // These links cover both kinds of reference: peer and the first list entry point inside the
    // copied tree and must move to the copy, while other and the second list entry point outside
    // it and must stay.
    rr->peer = cr;
    rr->other = outside;
    rr->list = {child, outside};
    rr->hits = 42;
    cr->peer = rr;
    root->transform().SetPosition({5, 0, 0});

    auto* copy = world.Instantiate(*root);
    auto* copyRec = copy->GetComponent<Recorder>();
    auto* copyChildRec = copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>();
    EXPECT_EQ(copy->name, "root");
    EXPECT_EQ(copyRec->hits, 42);
    EXPECT_EQ(copyRec->peer.get(), copyChildRec);
    EXPECT_EQ(copyChildRec->peer.get(), copyRec);
    EXPECT_EQ(copyRec->other.get(), outside);
    EXPECT_EQ(copyRec->list[0].get(), &copyChildRec->gameObject());
    EXPECT_EQ(copyRec->list[1].get(), outside);
    EXPECT_NEAR(copy->transform().position().x, 5.0f, 1e-6f);

    auto tmpl = world.Resources().LoadTemplate("Widget");
    ASSERT_TRUE(tmpl);
    // The second argument becomes the parent of the new object. The template's reference to itself
    // must lead to this new instance.
    auto* w = world.Instantiate(*tmpl, &outside->transform());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform().parent(), &outside->transform());
    EXPECT_EQ(w->GetComponent<Recorder>()->other.get(), w);
}

}  // namespace
