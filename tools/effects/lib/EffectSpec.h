#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/ParticleSettings.h"

namespace effects {

// One emitter of an effect, in the terms an effect is designed in; the builder turns it into a
// particle system's fields.
struct EmitterSpec {
    std::string name;
    platform::Vector2 offset;  // from the effect's root
    std::string sprite;        // resource path; empty: squares of the particle colour
    int burst = 0;             // particles at once, `delay` seconds after the start
    float delay = 0.0f;
    int repeats = 1;  // the burst again, `repeatEvery` seconds apart
    float repeatEvery = 0.1f;
    float rate = 0.0f;  // particles a second, for `duration` seconds
    float duration = 0.0f;
    platform::ParticleRange lifetime{1.0f, 1.0f};
    platform::ParticleRange speed{0.0f, 0.0f};
    platform::ParticleRange angle{0.0f, 360.0f};  // degrees from +x
    float radius = 0.0f;
    platform::ParticleRange size{0.2f, 0.2f};
    float sizeEnd = 1.0f;                      // factor of the size at the end of a particle's life
    platform::ParticleRange spin{0.0f, 0.0f};  // degrees a second
    float gravity = 0.0f;                      // world units a second, each second, downwards when negative
    float drag = 0.0f;
    platform::ParticleColorRange color;  // each particle somewhere between the two
    bool fadeOut = true;                 // alpha to 0 over the life
};

struct EffectSpec {
    std::string path;  // in the resource folder, without extension
    std::string sortingLayer = "Foreground";
    int order = 0;
    std::vector<EmitterSpec> emitters;  // the first on the root, the others as its children
};

}  // namespace effects
