/*
 * Emits, moves and draws the particles of one emitter. OnEnable enters it in the world's
 * ParticleSimulation, which calls Simulate each frame and, once the emitters have all moved,
 * TakeStopAction where Simulate returned true. Simulate ages the living particles first and then
 * lets EmitOver turn the frame's stretch of time into calls of Emit, so a new particle is first
 * drawn at age zero. Size and colour are not stored per frame; bounds and Draw derive them from
 * the age.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ParticleSimulation.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/DrawContext.h"

namespace platform {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float LifeShare(const ParticleSystem::Particle& p) {
    // A lifetime of zero counts as fully aged, which also avoids the division by zero.
    return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void ParticleSystem::DeclareFields(Fields<ParticleSystem>& f) {
    f.Add("duration", &ParticleSystem::duration)
        .Add("looping", &ParticleSystem::looping)
        .Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("startDelay", &ParticleSystem::startDelay)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("rateOverTime", &ParticleSystem::rateOverTime)
        .Add("bursts", &ParticleSystem::bursts)
        .Add("stopAction", &ParticleSystem::stopAction)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("angle", &ParticleSystem::angle)
        .Add("radius", &ParticleSystem::radius)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("startRotation", &ParticleSystem::startRotation)
        .Add("angularVelocity", &ParticleSystem::angularVelocity)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("drag", &ParticleSystem::drag)
        .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Add("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Add("sprite", &ParticleSystem::sprite);
}

float ParticleSystem::Particle::currentSize(const ParticleSystem& system) const {
    const float t = LifeShare(*this);
    const auto& over = system.sizeOverLifetime;
    // With size 2, start 1 and end 0, a particle aged 1 of 4 seconds has t = 0.25 and size 1.5.
    return size * (over.start + (over.end - over.start) * t);
}

Color ParticleSystem::Particle::currentColor(const ParticleSystem& system) const {
    return color *
           Color::Lerp(system.colorOverLifetime.start, system.colorOverLifetime.end, LifeShare(*this));
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!seeded_) {
        // Each emitter draws from its own generator, seeded once from the world's, so that a run
        // with a fixed seed shows the same particles every time.
        random_.Seed(static_cast<std::uint64_t>(world().random().Range(0, 0x7fffffff)));
        // A later Play goes on with the same random sequence instead of repeating it.
        seeded_ = true;
    }
    emitting_ = true;
    // Cleared so that the stop action can come due again at the end of this run.
    finished_ = false;
    elapsed_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Pick(const ParticleRange& range) {
    // Equal bounds use up no random number, so turning a fixed value into a range shifts the
    // emitter's later draws.
    return range.min == range.max ? range.min : random_.Range(range.min, range.max);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const float turn = transform().eulerAngles().z;
    // With 1000 allowed and 995 alive, a count of 10 emits 5. If maxParticles was lowered below
    // the number alive, the unsigned difference wraps, the cast makes it negative and the loop
    // does not run.
    const auto room = static_cast<int>(std::max(0, maxParticles) - particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float heading = (Pick(angle) + turn) * kDegrees;
        const Vector2 dir{std::cos(heading), std::sin(heading)};
        // Evenly over the disc: the distance grows with the square root of a uniform draw.
        const float r = radius > 0.0f ? radius * std::sqrt(random_.value()) : 0.0f;
        // Drawn apart from the heading, so a particle may be born on one side of the disc and fly
        // towards the other.
        const float around = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        p.position = Vector2{origin.x, origin.y} + Vector2{std::cos(around), std::sin(around)} * r;
        p.z = origin.z;
        p.velocity = dir * Pick(startSpeed);
        // A lifetime of zero is allowed; such a particle is removed by the next Age.
        p.lifetime = std::max(0.0f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        p.color = Color::Lerp(startColor.min, startColor.max, random_.value());
        particles_.push_back(p);
    }
}

// Emits what falls into the stretch [from, to) of seconds since Play.
void ParticleSystem::EmitOver(float from, float to) {
    // From here on times count from the end of the start delay. With a delay of 0.5, the stretch
    // 0.4 to 0.6 becomes 0 to 0.1.
    const float t0 = std::max(0.0f, from - startDelay);
    const float t1 = to - startDelay;
    if (t1 <= t0) return;
    const float cycle = std::max(duration, 0.0f);
    // A one-shot emitter gets steady particles only up to its duration, even when the frame runs
    // past it.
    const float steadyEnd = looping ? t1 : std::min(t1, cycle);

    // The fraction is carried over so that low rates work at high frame rates: 10 a second at
    // 0.016 s adds 0.16 a frame, and the seventh frame reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += std::max(0.0f, rateOverTime) * std::max(0.0f, steadyEnd - t0);
    const int steady = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(steady);
    Emit(steady);

    const bool repeats = looping && cycle > 0.0f;
    const int firstCycle = repeats ? static_cast<int>(std::floor(t0 / cycle)) : 0;
    // A frame can straddle two cycles. With a cycle of 1, the stretch 0.95 to 1.05 looks at cycles
    // 0 and 1, so a burst at time 0 of the second one is found.
    const int lastCycle = repeats ? static_cast<int>(std::floor(t1 / cycle)) : 0;
    for (int c = firstCycle; c <= lastCycle; ++c) {
        const float cycleStart = static_cast<float>(c) * cycle;
        for (const ParticleBurst& b : bursts) {
            for (int k = 0; k < std::max(1, b.cycles); ++k) {
                const float offset = b.time + static_cast<float>(k) * b.interval;
                // Repeats that would reach into the next cycle are dropped.
                if (repeats && offset >= cycle) break;
                const float at = cycleStart + offset;
                // The stretch is half open, so a burst due exactly between two frames fires in the
                // later one and not in both.
                if (at >= t0 && at < t1 && (looping || at <= cycle)) Emit(b.count);
            }
        }
    }
}

void ParticleSystem::Age(float dt) {
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity; the floor at zero keeps a long frame from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Order among particles does not matter; the dead ones are swapped out.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

bool ParticleSystem::Simulate(float dt) {
    Age(dt);
    if (emitting_) {
        const float from = elapsed_;
        elapsed_ += dt;
        EmitOver(from, elapsed_);
        // Checked after EmitOver, so the last stretch is still emitted. A delay of 1 and a
        // duration of 2 end the emission once elapsed_ reaches 3.
        if (!looping && elapsed_ >= startDelay + std::max(duration, 0.0f)) emitting_ = false;
    }
    if (IsAlive() || finished_ || stopAction == ParticleStopAction::None) return false;
    // An effect of several emitters ends with the last of them.
    for (const ParticleSystem* below : GetComponentsInChildren<ParticleSystem>()) {
        // finished_ stays false here, so the question is asked again next frame.
        if (below->IsAlive()) return false;
    }
    finished_ = true;
    return true;
}

void ParticleSystem::TakeStopAction() {
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            sceneObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            world().Destroy(sceneObject());
            break;
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Without the particle module in the world, nothing ages or moves the particles.
    if (auto* simulation = world().TryGetService<ParticleSimulation>()) simulation->Add(*this);
}

void ParticleSystem::OnDisable() {
    if (auto* simulation = world().TryGetService<ParticleSimulation>()) simulation->Remove(*this);
    Renderer::OnDisable();
}

Bounds ParticleSystem::bounds() const {
    const Vector3 at = transform().position();
    // Starts at the emitter's own position, which is therefore inside the bounds even with no
    // particles alive.
    Bounds b(at, {});
    for (const Particle& p : particles_) {
        const float half = p.currentSize(*this) * 0.5f;
        b.Encapsulate({p.position.x - half, p.position.y - half, p.z});
        b.Encapsulate({p.position.x + half, p.position.y + half, p.z});
    }
    return b;
}

void ParticleSystem::Draw(DrawContext& context, SortKey key) {
    const Affine2D& view = context.view();
    const Color tint = materialTint();
    // Height over width: a sprite 2 wide and 1 high gives 0.5, so the particle's size sets its
    // width.
    const float aspect = sprite && sprite->size().x > 0.0f ? sprite->size().y / sprite->size().x : 1.0f;
    for (const Particle& p : particles_) {
        const float w = p.currentSize(*this);
        const float turn = p.rotation * kDegrees;
        const Vector2 across = Vector2{std::cos(turn), std::sin(turn)} * (w * 0.5f);
        const Vector2 up = Vector2{-std::sin(turn), std::cos(turn)} * (w * aspect * 0.5f);
        const Vector2 c = view.Apply(p.position);
        // Half extents are offsets, so they are turned and scaled by the view but not shifted.
        const Vector2 x = view.ApplyVector(across), y = view.ApplyVector(up);
        const Quad q{c - x - y, c + x - y, c + x + y, c - x + y};
        context.DrawImage(sprite, q, p.currentColor(*this) * tint, SpriteMaskInteraction::None, key);
    }
}

}  // namespace platform
