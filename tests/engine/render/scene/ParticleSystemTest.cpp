/*
 * Runs particle systems in a small world and checks how many particles live, where they fly and
 * how they are drawn. The fixture makes an inactive one-shot system without any emission, and each
 * test sets what it needs, activates the object and advances game time. Counts follow from burst,
 * rate and lifetime, while motion is read from the bounds because single positions are not looked
 * at. The last tests take the quads gathered for a frame and load a system from a scene file.
 */
#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    // The object is returned inactive, so the caller must activate it after setting its fields.
    // Lifetime is half the duration, which lets a test tell the end of the particles from the end
    // of the cycle.
    ParticleSystem* AddSystem(bool playOnAwake) {
        SceneObject* o = world.CreateObject("Effect");
        o->transform().SetPosition({0, 1, 0});
        // Fields are set before Awake, as a scene file sets them.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->looping = false;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        ps->startSpeed = 2.0f;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }
    World world{test::ContentOptions("render/content")};
};

TEST_F(Particles, BurstLivesItsLifetimeThenTheSystemStops) {
    ParticleSystem* flash = AddSystem(true);
    flash->emission.burstCount = 30;
    flash->gameObject().SetActive(true);
    EXPECT_TRUE(flash->isPlaying());
    // The burst must be out as soon as the object is activated, before any frame has run.
    EXPECT_EQ(flash->particleCount(), 30);
    world.RunSeconds(0.4f);
    EXPECT_EQ(flash->particleCount(), 30);
    // Now at 0.6 s: past the lifetime of 0.5 s, but still within the duration of 1 s.
    world.RunSeconds(0.2f);
    EXPECT_EQ(flash->particleCount(), 0);
    EXPECT_TRUE(flash->isEmitting()) << "until its one cycle of a second is over";
    world.RunSeconds(0.5f);
    EXPECT_FALSE(flash->isEmitting());
    EXPECT_FALSE(flash->isPlaying());
}

TEST_F(Particles, RateEmitsPerSecondOfGameTimeWhileEmissionIsOn) {
    ParticleSystem* fire = AddSystem(false);
    fire->looping = true;
    // Longer than the whole test, so no particle dies and the count shows births alone.
    fire->startLifetime = 10.0f;
    fire->emission.rateOverTime = 30.0f;
    fire->gameObject().SetActive(true);
    world.RunSeconds(1.0f);
    EXPECT_EQ(fire->particleCount(), 0) << "not played";
    fire->Play();
    world.RunSeconds(2.0f);
    // 30 per second for 2 s. The margin of one allows for where the frames fall.
    EXPECT_NEAR(fire->particleCount(), 60, 1);
    // The second spent switched off must not be made up later: after one more second the count is
    // 60 + 30 = 90, not 120.
    fire->emission.enabled = false;
    world.RunSeconds(1.0f);
    EXPECT_NEAR(fire->particleCount(), 60, 1);
    fire->emission.enabled = true;
    world.RunSeconds(1.0f);
    EXPECT_NEAR(fire->particleCount(), 90, 1);
    fire->Stop();
    world.RunSeconds(1.0f);
    EXPECT_NEAR(fire->particleCount(), 90, 1) << "stopping keeps what is out there";
    EXPECT_TRUE(fire->isPlaying());
    fire->Clear();
    // The system notices that it is empty during a frame: it is stopped and has no particles left,
    // so it no longer plays.
    world.Frame();
    EXPECT_FALSE(fire->isPlaying());
}

TEST_F(Particles, ConeSpraysAlongTheObjectsForwardAndGravityPullsDown) {
    ParticleSystem* sparks = AddSystem(false);
    sparks->gameObject().transform().SetEulerAngles({-90, 0, 0});  // forward is up
    sparks->shape.angle = 10.0f;
    sparks->startLifetime = 3.0f;
    sparks->gravityModifier = 1.0f;
    sparks->gameObject().SetActive(true);
    sparks->Emit(20);
    // The bounds include the size of the quads, so half a quad is taken off to get the centre of
    // the highest particle.
    const auto highest = [&] { return sparks->bounds().max().y - 0.5f * sparks->startSize; };
    world.RunSeconds(0.1f);
    const Bounds early = sparks->bounds();
    EXPECT_GT(early.center.y, 1.1f);
    // At 10 degrees and 2 m/s a particle drifts about 2 * 0.1 * sin(10) = 0.035 sideways, well
    // within the 0.1 allowed.
    EXPECT_LT(early.extents.x, 0.5f * sparks->startSize + 0.1f) << "a narrow cone";
    // Thrown up at 2 m/s: at the top after about 0.2 s, back at the start after 0.4 s.
    world.RunSeconds(0.1f);
    const float top = highest();
    // The rise is v * v / (2 * g) = 4 / 19.62, about 0.2 above the start at y = 1.
    EXPECT_NEAR(top, 1.0f + 2.0f * 2.0f / (2 * 9.81f), 0.03f);
    // At 0.8 s in all, 1 + 2 * 0.8 - 0.5 * 9.81 * 0.64 is about -0.54, far below the start.
    world.RunSeconds(0.6f);
    EXPECT_LT(highest(), 1.0f);
}

TEST_F(Particles, SphereShapeGoesEveryWay) {
    ParticleSystem* puff = AddSystem(false);
    puff->shape.type = ParticleSystem::ShapeType::Sphere;
    // Tiny quads, so that the extents measure the distance flown: 2 m/s for 0.25 s reaches 0.5.
    puff->startSize = 0.01f;
    puff->gameObject().SetActive(true);
    // Directions vary, so many particles are needed to come near the full reach on all three axes
    // and to balance around the object at y = 1.
    puff->Emit(200);
    world.RunSeconds(0.25f);
    const Bounds b = puff->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GT(b.extents[axis], 0.4f);
        EXPECT_NEAR(b.center[axis], axis == 1 ? 1.0f : 0.0f, 0.15f);
    }
}

TEST_F(Particles, DrawnAsFacingQuadsChangingOverTheirLife) {
    SceneObject* eye = world.CreateObject("Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 1, -10});
    eye->AddComponent<Camera>();
    ParticleSystem* smoke = AddSystem(false);
    smoke->startSpeed = 0.0f;
    smoke->startLifetime = 1.0f;
    smoke->startSize = 0.5f;
    smoke->startColor = {1, 0.5f, 0, 1};
    smoke->colorOverLifetime = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    smoke->sizeOverLifetime = {1.0f, 3.0f};
    smoke->additive = true;
    smoke->gameObject().SetActive(true);
    smoke->Emit(1);
    // Half of the 1 s life, so the values over lifetime are midway: size factor 2 and alpha 0.5.
    // They multiply the start values, giving a size of 0.5 * 2 = 1 and leaving green at 0.5 * 1.
    world.RunSeconds(0.5f);
    const FrameData& frame = world.Get<RenderSystem>()->GatherFrame();
    ASSERT_EQ(frame.quads.size(), 1u);
    const FrameData::Quad& q = frame.quads[0];
    EXPECT_TRUE(q.billboard);
    EXPECT_TRUE(q.additive);
    ASSERT_NE(q.texture, nullptr) << "the circle image by default";
    EXPECT_EQ(q.texture->name, "circle");
    EXPECT_NEAR(q.size.x, 0.5f * 2.0f, 0.02f);
    EXPECT_NEAR(q.color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(q.color.g, 0.5f);
}

TEST_F(Particles, SceneFilesSetEveryPart) {
    ASSERT_TRUE(world.Scenes().LoadFileNow(HIDEOUT_TEST_DATA "/render/particles.json"));
    auto* ps = world.Find("Fire")->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->shape.type, ParticleSystem::ShapeType::Sphere);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime, 40.0f);
    EXPECT_EQ(ps->emission.burstCount, 5);
    EXPECT_EQ(ps->sizeOverLifetime.end, 0.0f);
    EXPECT_EQ(ps->colorOverLifetime.end, glm::vec4(1, 0, 0, 0));
    // No frame has run since loading, so the rate of 40 per second has added nothing to the burst
    // yet.
    EXPECT_EQ(ps->particleCount(), 5) << "played on awake with its burst";
    // Operations are called by name here, and the result tells whether the call was accepted.
    EXPECT_TRUE(ps->CallOperation("Stop"));
    EXPECT_FALSE(ps->isEmitting());
}

}  // namespace
}  // namespace engine
