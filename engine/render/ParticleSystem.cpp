/*
 * Simulates particles on the CPU: Spawn creates one, Update ages and moves them, and AddDraws
 * turns each live one into a quad. emitting_ says whether the system is producing particles by
 * itself; playing_ outlasts it until Update finds the list empty, so a stopped effect can fade
 * out. Bursts, the steady rate and outside calls all go through Emit, which applies maxParticles.
 * Positions are stored in world space, so moving the object affects only later spawns.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::Emission::Reflect(Reflection<Emission>& r) {
    r.Field("enabled", &Emission::enabled)
        .Field("rateOverTime", &Emission::rateOverTime)
        .Field("burstCount", &Emission::burstCount);
}

void ParticleSystem::Shape::Reflect(Reflection<Shape>& r) {
    r.Field("type", &Shape::type).Field("angle", &Shape::angle).Field("radius", &Shape::radius);
}

void ParticleSystem::ColorOverLifetime::Reflect(Reflection<ColorOverLifetime>& r) {
    r.Field("start", &ColorOverLifetime::start).Field("end", &ColorOverLifetime::end);
}

void ParticleSystem::SizeOverLifetime::Reflect(Reflection<SizeOverLifetime>& r) {
    r.Field("start", &SizeOverLifetime::start).Field("end", &SizeOverLifetime::end);
}

void ParticleSystem::Reflect(Reflection<ParticleSystem>& r) {
    r.Base<Renderer>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("additive", &ParticleSystem::additive)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}
ENGINE_REFLECT(ParticleSystem);

void ParticleSystem::Awake() {
    // The same scene gives the same effect on every run.
    random_.seed(Handle().index);
    if (!sprite) sprite = Resources::Load<Sprite>("circle");
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling this while emitting neither restarts the cycle nor repeats the burst. After Stop it
    // begins a new cycle and keeps the particles still alive.
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    if (emission.enabled) Emit(emission.burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not queued: with 990 alive and a maximum of 1000,
    // Emit(50) adds 10. A negative count adds none.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
    // Lets a burst on a stopped system count as playing until its particles die.
    if (!particles_.empty()) playing_ = true;
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

void ParticleSystem::Spawn() {
    // A direction spread evenly over the sphere, or over the cap of the cone around +z.
    const float cosLimit = shape.type == ShapeType::Sphere ? -1.0f : std::cos(glm::radians(std::clamp(shape.angle, 0.0f, 180.0f)));
    // Equal steps in z cut equal areas from a unit sphere, so a uniform z spreads directions
    // evenly, where a uniform angle would crowd them around the axis. A half-angle of 60 degrees
    // gives cosLimit 0.5 and z between 0.5 and 1; the sphere uses -1 to 1.
    const float z = 1.0f - Random01() * (1.0f - cosLimit);
    const float around = glm::two_pi<float>() * Random01();
    // Rounding could push the difference just below zero, and its square root would be NaN.
    const float across = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 local{across * std::cos(around), across * std::sin(around), z};
    const glm::vec3 direction = transform().TransformDirection(local);
    Particle p;
    p.position = transform().position() + direction * (shape.radius * Random01());
    p.velocity = direction * startSpeed;
    p.age = 0.0f;
    // The floor keeps AddDraws from dividing by zero when it computes age over lifetime.
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    if (emitting_) {
        cycleTime_ += dt;
        if (emission.enabled) {
            // Carries the fraction between frames, or low rates would never emit. At 10 a second
            // and 0.016 s frames the debt grows by 0.16; the seventh frame reaches 1.12, emits one
            // and keeps 0.12.
            emitDebt_ += emission.rateOverTime * dt;
            const int due = int(emitDebt_);
            emitDebt_ -= float(due);
            Emit(due);
        }
        if (cycleTime_ >= duration) {
            if (looping) {
                // Keeps the overshoot so cycles don't drift: 5.02 s into a 5 s cycle becomes 0.02.
                // The floor avoids fmod by zero, which gives NaN. A step spanning several cycles
                // still gives one burst.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                if (emission.enabled) Emit(emission.burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Runs after emission, so particles emitted above also move and age by this frame's dt. A
    // negative gravityModifier makes them rise.
    const glm::vec3 fall{0.0f, -kGravity * gravityModifier * dt, 0.0f};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    // Survivors have age below lifetime, which keeps the blend factor in AddDraws under 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform().position(), glm::vec3(0.0f));
    // The multiplier is linear over a lifetime, so its maximum lies at one end: startSize 2 with
    // multipliers 1 and 3 gives 6.
    const float largest = startSize * std::max({sizeOverLifetime.start, sizeOverLifetime.end, 0.0f});
    Bounds b(particles_.front().position, glm::vec3(0.0f));
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    b.extents += glm::vec3(0.5f * largest);
    return b;
}

void ParticleSystem::AddDraws(FrameData& frame, const Camera&) const {
    const glm::vec4 base = startColor * tint();
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        FrameData::Quad quad;
        quad.billboard = true;
        quad.position = p.position;
        quad.size = glm::vec2(startSize * glm::mix(sizeOverLifetime.start, sizeOverLifetime.end, t));
        quad.color = base * glm::mix(colorOverLifetime.start, colorOverLifetime.end, t);
        quad.texture = texture;
        quad.additive = additive;
        frame.quads.push_back(quad);
    }
}

}  // namespace engine
