#pragma once

#include <array>

#include "platform/core/EnumNames.h"
#include "platform/core/Fields.h"
#include "platform/math/Color.h"

namespace platform {

// A value drawn anew for each particle, evenly between the two bounds (both included).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    static void DeclareFields(Fields<ParticleRange>& f) {
        f.Add("min", &ParticleRange::min).Add("max", &ParticleRange::max);
    }
};

// A colour drawn anew for each particle, somewhere on the straight way between the two.
struct ParticleColorRange {
    Color min = Color::white();
    Color max = Color::white();

    static void DeclareFields(Fields<ParticleColorRange>& f) {
        f.Add("min", &ParticleColorRange::min).Add("max", &ParticleColorRange::max);
    }
};

// A factor or colour that goes evenly from its start value at a particle's birth to its end value
// at its death.
struct ParticleSizeOverLifetime {
    float start = 1.0f;
    float end = 1.0f;

    static void DeclareFields(Fields<ParticleSizeOverLifetime>& f) {
        f.Add("start", &ParticleSizeOverLifetime::start).Add("end", &ParticleSizeOverLifetime::end);
    }
};

struct ParticleColorOverLifetime {
    Color start = Color::white();
    Color end = Color::white();

    static void DeclareFields(Fields<ParticleColorOverLifetime>& f) {
        f.Add("start", &ParticleColorOverLifetime::start).Add("end", &ParticleColorOverLifetime::end);
    }
};

// So many particles at once, `time` seconds into each cycle of the emitter, repeated `cycles`
// times `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;

    static void DeclareFields(Fields<ParticleBurst>& f) {
        f.Add("time", &ParticleBurst::time)
            .Add("count", &ParticleBurst::count)
            .Add("cycles", &ParticleBurst::cycles)
            .Add("interval", &ParticleBurst::interval);
    }
};

// What an emitter does to its object once it has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };
constexpr auto EnumMembers(ParticleStopAction) {
    return std::to_array<EnumMember<ParticleStopAction>>({{"None", ParticleStopAction::None},
                                                          {"Disable", ParticleStopAction::Disable},
                                                          {"Destroy", ParticleStopAction::Destroy}});
}

}  // namespace platform
