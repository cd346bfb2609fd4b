#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Behaviour.h"
#include "platform/render/TextMesh.h"

namespace platform {
class SceneObject;
}

namespace game {

// The shared settings and state of a match-3 board: the piece templates, the board's spacing
// and timings, the lock that keeps input out while pieces move, the score and the jelly count.
class GameManager : public platform::ComponentClass<GameManager, platform::Behaviour> {
  public:
    using TemplateRef = std::shared_ptr<platform::SceneObject>;

    static inline platform::Ref<GameManager> instance;
    static inline int numberOfItemsPoppedInaRow = 0;

    static constexpr const char* kScoreTextName = "Score Text";
    static constexpr const char* kJellyTextName = "Jelly Text";

    std::vector<TemplateRef> playingObjectPrefabs;
    std::vector<TemplateRef> horizontalPrefabs;
    std::vector<TemplateRef> verticalPrefabs;
    TemplateRef universalPlayingObjectPrefab;
    std::vector<TemplateRef> jellyPrefab;
    int numberOfColumns = 0;
    int numberOfRows = 0;
    float gapBetweenObjects = 0.7f;
    float swappingTime = 0.8f;
    float objectFallingDuration = 0.5f;
    float initialObjectFallingDuration = 0.5f;
    bool isBusy = false;
    int totalNoOfJellies = 0;
    platform::Ease objectfallingEase = platform::Ease::OutQuad;
    platform::Ref<platform::TextMesh> scoreText;
    platform::Ref<platform::TextMesh> jellyText;
    int score = 0;

    static void DeclareFields(platform::Fields<GameManager>& f) {
        f.Add("playingObjectPrefabs", &GameManager::playingObjectPrefabs);
        f.Add("horizontalPrefabs", &GameManager::horizontalPrefabs);
        f.Add("verticalPrefabs", &GameManager::verticalPrefabs);
        f.Add("universalPlayingObjectPrefab", &GameManager::universalPlayingObjectPrefab);
        f.Add("jellyPrefab", &GameManager::jellyPrefab);
        f.Add("gapBetweenObjects", &GameManager::gapBetweenObjects);
        f.Add("swappingTime", &GameManager::swappingTime);
        f.Add("objectFallingDuration", &GameManager::objectFallingDuration);
        f.Add("objectfallingEase", &GameManager::objectfallingEase);
    }

    void Awake() override;
    void OnStart() override;

    // Adds the worth of the piece that just burst: the k-th piece of a cascade scores
    // k x (k / 5 + 1) x 10 (k counted up to kLongestCascade). The score stops at the largest int.
    static constexpr int kLongestCascade = 100000;
    void AddScore();
    void ShowJellies();

  private:
    void ShowScore();
};

}  // namespace game
