/*
 * Pins down the order in which a world calls its behaviours, and how activation, destruction,
 * component queries and transforms act on the object tree. Most lifecycle tests attach a recorder,
 * drive the world frame by frame and compare the shared journal with an exact list. The journal is
 * often cleared midway, so that a list covers just the step in question. The remaining tests ask
 * the world, an object or a transform directly and compare the answers.
 */
#include <gtest/gtest.h>

#include "engine/scene/Recorder.h"
#include "engine/scene/World.h"

using engine::World;
using test::Journal;
using test::Recorder;

namespace {

// Drops entries by their ending, so "FixedUpdate" removes it for every label and leaves "r.Update"
// and "r.LateUpdate" alone. Passing "Update" would remove all three. Tests that call Frame()
// without a length use this, so that their lists don't depend on how many fixed steps fit into the
// frame.
std::vector<std::string> Without(const std::vector<std::string>& all, std::initializer_list<std::string> drop) {
    std::vector<std::string> out;
    for (const auto& e : all) {
        bool keep = true;
        for (const auto& d : drop)
            if (e.size() >= d.size() && e.compare(e.size() - d.size(), d.size(), d) == 0) keep = false;
        if (keep) out.push_back(e);
    }
    return out;
}

class Lifecycle : public testing::Test {
protected:
    // The journal is shared by the whole process, so it still holds what earlier tests and the end
    // of their worlds wrote.
    void SetUp() override { Journal().clear(); }
    World world;
};

TEST_F(Lifecycle, OneFrameRunsEachCallbackInFrameOrder) {
    auto* r = world.CreateObject("a")->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // at once when added
    Journal().clear();
    // The behaviour starts within this frame, after the fixed step's turn has passed. In the next
    // frame the same step does reach it, ahead of Update.
    world.Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}))
        << "FixedUpdate waits until the behaviour has started";
    Journal().clear();
    world.Frame(0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    (void)r;
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* o = world.CreateObject("a");
    // Must come before AddComponent: on an active object Awake and OnEnable would run at once, and
    // there would be nothing left to defer.
    o->SetActive(false);
    o->AddComponent<Recorder>();
    world.RunFrames(2);
    EXPECT_TRUE(Journal().empty());
    o->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Journal().clear();
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable"})) << "Awake runs once";
}

// An object counts as active in the hierarchy only if its parents are active too, so the child
// reads inactive while its own flag stays true. Activating the parent alone is then enough to wake
// the child's behaviour.
TEST_F(Lifecycle, ParentActivationReachesChildrenAndDisabledBehavioursStayQuiet) {
    auto* parent = world.CreateObject("p");
    parent->SetActive(false);
    auto* child = world.CreateObject("c", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Switched off before it ever woke, so no OnDisable is due: there was no OnEnable for it to
    // match.
    r->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake"})) << "a disabled behaviour wakes but is not enabled";
    world.Frame();
    EXPECT_EQ(Journal().size(), 1u);
    r->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(Without(Journal(), {"FixedUpdate"}),
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// A destroyed object still gets its Update and LateUpdate in the current frame, then OnDisable and
// OnDestroy at the end. From there on the raw pointers dangle and must not be followed, while the
// Refs notice and read as null.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    auto* o = world.CreateObject("a");
    auto* child = world.CreateObject("child", &o->transform());
    auto* r = o->AddComponent<Recorder>();
    engine::Ref<Recorder> ref = r;
    engine::Ref<engine::SceneObject> childRef = child;
    world.Frame();
    Journal().clear();
    world.Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(world.Find("a"), o);
    world.Frame();
    EXPECT_EQ(Without(Journal(), {"FixedUpdate"}),
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        void Update() override {
            // Adds to the world's behaviours while the Update pass is walking them, so the walk
            // has to cope with growth. The flag keeps it to one recorder, since a second would
            // spoil the next frame's list.
            if (!done) gameObject().AddComponent<Recorder>();
            done = true;
        }
        bool done = false;
    };
    world.CreateObject("a")->AddComponent<Spawner>();
    world.Frame();
    EXPECT_EQ(Without(Journal(), {"FixedUpdate"}), (std::vector<std::string>{"r.Awake", "r.OnEnable"}))
        << "awake at once; no LateUpdate before Start";
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Without(Journal(), {"FixedUpdate"}), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

// Order must not depend on when a behaviour was last enabled. If switching on put it at the back,
// the lists would read a, c, b instead of a, b, c.
TEST_F(Lifecycle, SwitchedOffAndOnAgainKeepsItsPlaceInEveryPass) {
    std::vector<Recorder*> r;
    for (const char* label : {"a", "b", "c"}) {
        r.push_back(world.CreateObject(label)->AddComponent<Recorder>());
        r.back()->label = label;
    }
    world.Frame(0.02f);
    r[1]->SetEnabled(false);
    world.Frame(0.02f);
    r[1]->SetEnabled(true);
    // Drops the OnDisable and OnEnable entries as well, leaving just the passes of the next frame.
    Journal().clear();
    world.Frame(0.02f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                                   "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                   "c.LateUpdate"}));
}

TEST_F(Lifecycle, BehaviourSwitchedOnDuringUpdateUpdatesThisFrameIfItComesLater) {
    struct Switch : engine::Behaviour {
        std::vector<engine::Behaviour*> targets;
        void Update() override {
            for (engine::Behaviour* t : targets) t->SetEnabled(true);
            targets.clear();
        }
    };
    auto* early = world.CreateObject("early")->AddComponent<Recorder>();
    early->label = "early";
    auto* flip = world.CreateObject("switch")->AddComponent<Switch>();
    auto* late = world.CreateObject("late")->AddComponent<Recorder>();
    late->label = "late";
    // Lets both recorders start while enabled, so that no Start turns up in the journal compared
    // below.
    world.Frame();
    early->SetEnabled(false);
    late->SetEnabled(false);
    world.Frame();
    // Creation order is early, switch, late. When the switch runs, early's turn in the Update pass
    // is gone and late's is still to come; the LateUpdate pass begins afterwards and reaches both.
    flip->targets = {early, late};
    Journal().clear();
    world.Frame();
    EXPECT_EQ(Without(Journal(), {"FixedUpdate"}),
              (std::vector<std::string>{"early.OnEnable", "late.OnEnable", "late.Update", "early.LateUpdate",
                                        "late.LateUpdate"}))
        << "the frame walks behaviours in creation order: the earlier one's turn had passed";
}

// Valued is not a component class, so the lookup must go by the object's real type. With two base
// classes the Valued part sits at another address than the Behaviour part, and the pointer has to
// be adjusted; calling Value() shows that it was. Where several components match, as for
// Behaviour, the one added first is returned.
TEST_F(Lifecycle, ComponentQueriesFindABehaviourByAnyOfItsClasses) {
    struct Valued {
        virtual ~Valued() = default;
        virtual int Value() const = 0;
    };
    struct Both : engine::Behaviour, Valued {
        int Value() const override { return 7; }
    };
    auto* o = world.CreateObject("o");
    auto* quiet = o->AddComponent<test::Quiet>();
    auto* both = o->AddComponent<Both>();
    for (int ask = 0; ask < 2; ++ask) {  // learnt on the first ask, remembered on the second
        ASSERT_EQ(o->GetComponent<Valued>(), static_cast<Valued*>(both));
        EXPECT_EQ(o->GetComponent<Valued>()->Value(), 7);
        EXPECT_EQ(o->GetComponent<Both>(), both);
        EXPECT_EQ(o->GetComponent<engine::Behaviour>(), quiet);
        EXPECT_EQ(o->GetComponents<engine::Behaviour>().size(), 2u);
        EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(world.FindObjectOfType<Valued>(), static_cast<Valued*>(both));
    }
}

TEST_F(Lifecycle, FindAndComponentQueries) {
    auto* root = world.CreateObject("root");
    auto* a = world.CreateObject("a", &root->transform());
    auto* b = world.CreateObject("b", &a->transform());
    auto* hidden = world.CreateObject("hidden", &root->transform());
    hidden->SetActive(false);
    auto* rb = b->AddComponent<Recorder>();
    auto* rh = hidden->AddComponent<Recorder>();
    // The recorder sits two levels down, so the search has to go deeper than direct children. The
    // one on the hidden object is counted only when inactive objects are asked for with true.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(world.Find("hidden"), nullptr) << "Find sees active objects only";
    // A slash steps down one level, and the path is relative to root, whose own name is left out.
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    (void)rh;
}

TEST_F(Lifecycle, ReparentingKeepsOrResetsTheWorldPose) {
    auto* p = world.CreateObject("p");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetLocalScale(glm::vec3(2.0f));
    p->transform().SetEulerAngles({0, 90, 0});
    auto* c = world.CreateObject("c");
    c->transform().SetPosition({1, 2, 3});
    // Keeping the world pose means working out a new local one. The offset (1,2,3) - (10,0,0) =
    // (-9,2,3), with yaw 90 undone, is (-3,2,-9), and halving it for the scale gives a local
    // position of (-1.5, 1, -4.5).
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(glm::distance(c->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    auto* d = world.CreateObject("d");
    d->transform().SetLocalPosition({1, 0, 0});
    d->transform().SetParent(&p->transform(), false);
    EXPECT_NEAR(glm::distance(d->transform().localPosition(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // yaw 90 turns local +x to world -z, scaled by 2
    EXPECT_NEAR(glm::distance(d->transform().position(), glm::vec3(10, 0, -2)), 0.0f, 1e-4f);
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    // Until now c was first because it was attached first; moving d to index 0 pushes c back.
    d->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0), &d->transform());
}

TEST_F(Lifecycle, EulerAnglesRoundTrip) {
    // The raw angles are compared, so 300 has to come back as 300: -60 is the same turn but would
    // fail by 360. Pitches stay below 90, where yaw and roll can still be told apart.
    for (glm::vec3 e : {glm::vec3(30, 45, 0), glm::vec3(5, 300, 0), glm::vec3(80, 10, 20), glm::vec3(0, 0, 0)}) {
        const glm::vec3 back = engine::QuatToEuler(engine::EulerToQuat(e));
        EXPECT_NEAR(glm::distance(back, e), 0.0f, 1e-3f) << e.x << "," << e.y << "," << e.z;
    }
    // pitch 90 looks straight down
    const glm::vec3 f = engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(f.y, -1.0f, 1e-5f);
}

}  // namespace
