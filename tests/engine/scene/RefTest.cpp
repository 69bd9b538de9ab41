/*
 * Checks what a reference does when it is empty or its target is gone. Following one stops the
 * program with a message naming the type, while testing it or calling get() merely reads as null.
 * The stopping half depends on assertions, so those tests skip themselves in builds without them.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/World.h"

namespace {

#ifdef NDEBUG
// Has to be a macro: GTEST_SKIP returns from the function it stands in, and inside a helper the
// test itself would go on.
#define SKIP_WITHOUT_CHECKS() GTEST_SKIP() << "references are checked only in builds with assertions"
#else
#define SKIP_WITHOUT_CHECKS() (void)0
#endif

TEST(RefDeath, UsingAnEmptyReferenceNamesItsTypeAndStops) {
    SKIP_WITHOUT_CHECKS();
    const engine::Ref<engine::Light> never;
    // The statement runs in a child process, so the test survives it and can try operator* as well
    // as operator->.
    EXPECT_DEATH_IF_SUPPORTED((void)never->intensity, "empty reference to engine::Light dereferenced");
    EXPECT_DEATH_IF_SUPPORTED((void)(*never).intensity, "empty reference to engine::Light dereferenced");
}

TEST(RefDeath, UsingAReferenceToADestroyedObjectNamesItsTypeAndStops) {
    SKIP_WITHOUT_CHECKS();
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Sun");
    const engine::Ref<engine::Light> light = object->AddComponent<engine::Light>();
    const engine::Ref<engine::SceneObject> holder = object;
    world.Destroy(object);
    // Destruction waits for the end of the frame; without this the reference would still be alive
    // and nothing would stop.
    world.Frame();
    ASSERT_FALSE(light);
    EXPECT_DEATH_IF_SUPPORTED((void)light->intensity, "reference to a destroyed engine::Light dereferenced");
    EXPECT_DEATH_IF_SUPPORTED((void)holder->name, "reference to a destroyed engine::SceneObject dereferenced");
}

TEST(Ref, ALiveReferenceReachesItsTargetAndReadsAsNullWhenAsked) {
    engine::World world;
    auto* sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
    const engine::Ref<engine::Light> light = sun;
    light->intensity = 0.25f;
    // Compares addresses, so the reference must reach the very component and not a copy.
    EXPECT_EQ(&*light, sun);
    EXPECT_FLOAT_EQ(sun->intensity, 0.25f);
    const engine::Ref<engine::Light> empty;
    EXPECT_EQ(empty.get(), nullptr) << "get() and `if` never stop the game";
    EXPECT_FALSE(empty);
}

}  // namespace
