#pragma once

#include <memory>

#include "platform/core/Behaviour.h"

namespace platform {
class SceneObject;
}

namespace game {

// The board's effect and decoration templates: the waves of line pieces, the lightning of the
// universal piece, the cell background and the burst effects.
class GamePrefabs : public platform::ComponentClass<GamePrefabs, platform::Behaviour> {
  public:
    using TemplateRef = std::shared_ptr<platform::SceneObject>;

    static inline platform::Ref<GamePrefabs> instance;

    TemplateRef horWavePrefab;
    TemplateRef verWavePrefab;
    TemplateRef electricFieldPrefab;
    TemplateRef playingObjectBackPrefab;
    TemplateRef starParticles;
    TemplateRef jellyParticles;
    TemplateRef smokeParticles;

    static void DeclareFields(platform::Fields<GamePrefabs>& f) {
        f.Add("horWavePrefab", &GamePrefabs::horWavePrefab);
        f.Add("verWavePrefab", &GamePrefabs::verWavePrefab);
        f.Add("electricFieldPrefab", &GamePrefabs::electricFieldPrefab);
        f.Add("playingObjectBackPrefab", &GamePrefabs::playingObjectBackPrefab);
        f.Add("starParticles", &GamePrefabs::starParticles);
        f.Add("jellyParticles", &GamePrefabs::jellyParticles);
        f.Add("smokeParticles", &GamePrefabs::smokeParticles);
    }

    void Awake() override { instance = this; }
};

}  // namespace game
