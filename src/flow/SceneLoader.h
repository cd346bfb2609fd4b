#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace game {

// Opens a dressing scene from the map: shows the loading panel, loads the scene in the background
// and lets it take over once it is built. Until then the bar fills on the scale of the load (full
// at the point where the scene is ready) and the text shows the word for loading and the percentage.
class SceneLoader : public platform::ComponentClass<SceneLoader, platform::Behaviour> {
  public:
    static inline platform::Ref<SceneLoader> instance;
    platform::Ref<platform::SceneObject> goPanelObj;
    platform::Ref<platform::UiImage> LoadingBar;
    platform::Ref<platform::UiText> textPourcentage;
    std::shared_ptr<platform::AsyncOperation> async;

    static void DeclareFields(platform::Fields<SceneLoader>& f) {
        f.Add("goPanelObj", &SceneLoader::goPanelObj)
            .Add("LoadingBar", &SceneLoader::LoadingBar)
            .Add("textPourcentage", &SceneLoader::textPourcentage);
    }

    static constexpr const char* kLoadingKey = "loading";

    // Starts loading a scene of the build list. While a load is under way another one is ignored
    // (a double tap, two buttons in one frame), so the running one is never lost.
    void LoadScene(const std::string& sceneName);
    // Loads through the map's loader on behalf of a button; without a loader, an error line
    // naming the button.
    static void LoadFor(const platform::Component& button, const std::string& sceneName);
    bool isLoading() const { return async && !async->isDone(); }

    // The whole percentage shown at a progress: the progress itself below the ready point, its
    // share of the ready point from there on; cut, never rounded.
    static int Percentage(float progress);
    // The bar's fill at a progress: full at the ready point.
    static float BarFill(float progress);

    void Awake() override { instance = this; }

  private:
    platform::Routine LevelCoroutine();
    void ShowProgress(float progress);
    void ShowPanel(bool shown);
};

}  // namespace game
