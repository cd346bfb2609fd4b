/*
 * Turns effect specs into template text and saves such text to disk. BuildEffectTemplates
 * assembles each effect in a throwaway scene, with the first emitter on the root and the others as
 * its children, lets Configure fill each particle system, and serialises the root. The build
 * itself writes no files; WriteTemplateFiles saves a finished map. Missing sprites become error
 * lines while the build goes on, whereas the first failed write ends the saving.
 */
#include "EffectTemplates.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneWriter.h"
#include "platform/storage/Resources.h"

namespace effects {
namespace {

// How long an emitter goes on emitting: its steady stream, or its last burst.
float EmittingTime(const EmitterSpec& e) {
    // The first burst comes after the delay and the others follow at even steps: delay 0.5, 3
    // repeats and 0.2 between them put the last at 0.5 + 2 * 0.2 = 0.9. Zero repeats count as one
    // burst.
    const float lastBurst =
        e.burst > 0 ? e.delay + static_cast<float>(std::max(0, e.repeats - 1)) * e.repeatEvery : 0;
    return std::max(e.rate > 0 ? e.duration : 0.0f, lastBurst);
}

// Enough room for every particle the emitter can have alive at once.
int MostAlive(const EmitterSpec& e) {
    // An upper bound that takes all bursts as alive together. Burst 5 with 3 repeats gives 15; a
    // rate of 20 over 2 seconds with lifetimes up to 0.5 adds 20 * 0.5 = 10, so 25 in all.
    const int bursts = std::max(0, e.burst) * std::max(1, e.repeats);
    const int steady = static_cast<int>(std::ceil(e.rate * std::min(e.duration, e.lifetime.max)));
    return std::max(1, bursts + steady);
}

void Configure(platform::World& world, platform::ParticleSystem& p, const EmitterSpec& e,
               const EffectSpec& effect, int index, std::vector<std::string>& errors) {
    p.sortingLayerName = effect.sortingLayer;
    // Later emitters get a higher order than earlier ones of the same effect.
    p.sortingOrder = effect.order + index;
    p.duration = EmittingTime(e);
    p.looping = false;
    p.playOnAwake = true;
    p.maxParticles = MostAlive(e);
    p.rateOverTime = e.rate;
    if (e.burst > 0) p.bursts = {{e.delay, e.burst, std::max(1, e.repeats), e.repeatEvery}};
    p.startLifetime = e.lifetime;
    p.startSpeed = e.speed;
    p.angle = e.angle;
    p.radius = e.radius;
    p.startSize = e.size;
    p.angularVelocity = e.spin;
    // Particles that do not spin start unturned; any spin opens the whole circle as start angle.
    p.startRotation = {0.0f, e.spin.min == e.spin.max && e.spin.min == 0.0f ? 0.0f : 360.0f};
    p.startColor = e.color;
    p.gravity = {0.0f, e.gravity};
    p.drag = e.drag;
    p.sizeOverLifetime = {1.0f, e.sizeEnd};
    p.colorOverLifetime = {platform::Color::white(), platform::Color(1, 1, 1, e.fadeOut ? 0.0f : 1.0f)};
    if (e.sprite.empty()) return;
    if (auto* resources = world.TryGetService<platform::Resources>())
        p.sprite = resources->TryLoad<platform::Sprite>(e.sprite);
    if (!p.sprite)
        errors.push_back(effect.path + ", " + e.name + ": no sprite \"" + e.sprite +
                         "\" in the resource folder");
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BuiltEffects BuildEffectTemplates(platform::World& world, const std::vector<EffectSpec>& effects) {
    BuiltEffects built;
    // A scene that never goes live: nothing built here wakes up or plays.
    auto workshop = world.NewScene("EffectWorkshop");
    const platform::SceneWriter writer(world);
    for (const EffectSpec& effect : effects) {
        // An effect without emitters gets no file and no error line.
        if (effect.emitters.empty()) continue;
        platform::SceneObject& root = workshop->CreateObject(FileNameOf(effect.path));
        for (std::size_t i = 0; i < effect.emitters.size(); ++i) {
            const EmitterSpec& e = effect.emitters[i];
            platform::SceneObject& o = i == 0 ? root : workshop->CreateObject(e.name, &root.transform());
            o.transform().SetLocalPosition({e.offset.x, e.offset.y, 0.0f});
            auto& p = o.AddComponent<platform::ParticleSystem>();
            Configure(world, p, e, effect, static_cast<int>(i), built.errors);
            // The root cleans the whole effect up once every particle of it is gone.
            p.stopAction =
                i == 0 ? platform::ParticleStopAction::Destroy : platform::ParticleStopAction::None;
        }
        // Keyed by path, so of two effects with the same path only the later one is kept.
        built.files[effect.path + ".json"] = writer.WriteTemplate(root);
    }
    return built;
}

// Stops at the first failure, and files written before it stay on disk. A folder that already
// exists is no error.
std::string WriteTemplateFiles(const TemplateFiles& files, const std::filesystem::path& resources) {
    std::error_code ec;
    for (const auto& [path, text] : files) {
        const auto file = resources / path;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
        platform::Log log;
        if (!platform::SceneWriter::SaveText(file, text, log)) return "cannot write " + file.string();
    }
    return "";
}

}  // namespace effects
