#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Vector2.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// An emitter of short-lived sprites (simulated by the particle module, drawn by the render service): sparks,
// stars, coins, confetti. While it plays it emits particles at a steady rate and in bursts, each with its own
// lifetime, speed, direction, size, turn and colour drawn from ranges; they fall with gravity, slow down with
// drag, and grow or shrink and change colour over their life. Particles live in the world: once out, they do
// not follow the emitter. A stopped emitter lets its particles die; once they and those of the emitters below
// it have, its stop action may disable or destroy its object, so that one-shot effects clean up after
// themselves. Drawn with the other renderers by sorting layer and order; each particle is the sprite (or,
// without one, a square of its colour), `size` world units wide.
class ParticleSystem : public ComponentClass<ParticleSystem, Renderer> {
  public:
    // The emitter: one cycle lasts `duration` seconds and repeats when looping.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Each particle at its birth.
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange angle{0.0f, 360.0f};  // direction of travel, degrees from +x, turned with the emitter
    float radius = 0.0f;                // born anywhere within this distance of the emitter
    ParticleRange startSize{0.2f, 0.2f};
    ParticleRange startRotation{0.0f, 0.0f};    // degrees
    ParticleRange angularVelocity{0.0f, 0.0f};  // degrees a second
    ParticleColorRange startColor;

    // Over its life.
    Vector2 gravity{0.0f, 0.0f};  // world units a second, each second
    float drag = 0.0f;            // share of the speed lost each second
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;

    std::shared_ptr<Sprite> sprite;

    static void DeclareFields(Fields<ParticleSystem>& f);

    // Starts emitting from the beginning of a cycle; live particles stay.
    void Play();
    // Stops emitting; with `clear` the live particles go at once.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Adds so many particles now, as a burst would.
    void Emit(int count);

    // One live particle.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float z = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        Color color;
        // Size and colour now, with the changes over its life applied.
        float currentSize(const ParticleSystem& system) const;
        Color currentColor(const ParticleSystem& system) const;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds bounds() const override;
    void Draw(DrawContext& context, SortKey key) override;

  private:
    friend class ParticleSimulation;

    // One frame of the simulation; true when the emitter has just come to its end and its stop
    // action is due.
    bool Simulate(float dt);
    void TakeStopAction();
    void EmitOver(float from, float to);
    void Age(float dt);
    float Pick(const ParticleRange& range);

    std::vector<Particle> particles_;
    Random random_;
    bool emitting_ = false;
    bool seeded_ = false;
    bool finished_ = false;
    float elapsed_ = 0.0f;  // seconds since Play, start delay included
    float rateCarry_ = 0.0f;
    int simulationSlot_ = -1;
};

}  // namespace platform
