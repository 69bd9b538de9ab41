#pragma once
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Small CPU particle effects (flashes, fire, sparks, puffs), simulated in game time in world
/// space and drawn as camera-facing quads of `sprite` (the "circle" image unless set).
/// While playing it emits `emission.rateOverTime` particles a second and `emission.burstCount`
/// at the start of each cycle of `duration` seconds; a system that doesn't loop stops emitting
/// after one cycle. Emit(n) adds particles at once whether or not it plays.
class ParticleSystem : public Renderer {
public:
    static void Reflect(Reflection<ParticleSystem>& r);

    struct Emission {
        static void Reflect(Reflection<Emission>& r);
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        int burstCount = 0;          // particles at the start of each cycle
    };
    /// In scene files: 0 sphere (every direction), 1 cone (around the object's +z).
    enum class ShapeType { Sphere, Cone };
    struct Shape {
        static void Reflect(Reflection<Shape>& r);
        ShapeType type = ShapeType::Cone;
        float angle = 25.0f;   // cone half-angle, degrees
        float radius = 0.0f;   // particles start this far out along their direction at most
    };
    /// Multipliers from birth (start) to death (end), linear in between.
    struct ColorOverLifetime {
        static void Reflect(Reflection<ColorOverLifetime>& r);
        glm::vec4 start{1.0f};
        glm::vec4 end{1.0f};
    };
    struct SizeOverLifetime {
        static void Reflect(Reflection<SizeOverLifetime>& r);
        float start = 1.0f;
        float end = 1.0f;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds per cycle
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // world units per second
    float startSize = 1.0f;      // world units
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // 1: falls as things do under gravity
    int maxParticles = 1000;
    bool additive = false;         // adds its light instead of covering (flashes, fire)
    Emission emission;
    Shape shape;
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    std::shared_ptr<Sprite> sprite;

    void Play();
    /// Stops emitting; the particles out there live their lives.
    void Stop();
    /// Removes every particle.
    void Clear();
    void Emit(int count);
    /// Emitting, or particles still alive since it last played.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }

    Bounds bounds() const override;
    void AddDraws(FrameData& frame, const Camera& camera) const override;
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    void Spawn();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    std::minstd_rand random_;
};

}  // namespace engine
