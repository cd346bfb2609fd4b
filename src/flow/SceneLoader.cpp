#include "flow/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "audio_text/TextTranslator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace game {

namespace {

constexpr float kReady = platform::AsyncOperation::kReadyProgress;
// Progress is a float: 0.45 is stored a hair below it, so the exact product 44.99999... would cut
// to 44. A cut that forgives this much shows the percentage of the progress as it was meant.
constexpr double kCutTolerance = 1e-4;

int Cut(double percent) {
    return static_cast<int>(std::floor(percent + kCutTolerance));
}

}  // namespace

int SceneLoader::Percentage(float progress) {
    const double p = progress;
    return p < kReady ? Cut(p * 100.0) : Cut(p / kReady * 100.0);
}

float SceneLoader::BarFill(float progress) {
    return std::clamp(progress / kReady, 0.0f, 1.0f);
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    if (isLoading()) return;
    auto& scenes = world().GetService<platform::SceneManager>();
    if (scenes.buildList().IndexOf(sceneName) < 0) {
        world().log().EngineError("the scene loader at " + sceneObject().Path() + " cannot open \"" +
                                  sceneName + "\": the build list has no scene of that name");
        ShowPanel(false);
        return;
    }
    ShowPanel(true);
    async = scenes.LoadSceneAsync(sceneName);
    async->SetAllowSceneActivation(false);
    StartCoroutine(LevelCoroutine());
}

void SceneLoader::LoadFor(const platform::Component& button, const std::string& sceneName) {
    if (SceneLoader* loader = instance.Get()) {
        loader->LoadScene(sceneName);
    } else {
        button.world().log().EngineError("the button " + button.sceneObject().Path() +
                                         " has no scene loader to open \"" + sceneName +
                                         "\" with; the map needs a SceneLoader");
    }
}

platform::Routine SceneLoader::LevelCoroutine() {
    const std::shared_ptr<platform::AsyncOperation> op = async;
    for (;;) {
        if (op->isDone()) {
            // A scene file that could not be read leaves the map as it was, ready for another try.
            if (op->failed()) {
                ShowPanel(false);
                async.reset();
            }
            co_return;
        }
        const float p = op->progress();
        ShowProgress(p);
        if (p >= kReady) op->SetAllowSceneActivation(true);
        co_await platform::WaitForFrame();
    }
}

void SceneLoader::ShowProgress(float progress) {
    if (platform::UiImage* bar = LoadingBar.Get()) bar->fillAmount = BarFill(progress);
    if (platform::UiText* text = textPourcentage.Get())
        text->text = TextTranslator::Translate(kLoadingKey) + std::to_string(Percentage(progress)) + "%";
}

void SceneLoader::ShowPanel(bool shown) {
    if (platform::SceneObject* panel = goPanelObj.Get()) panel->SetActive(shown);
}

}  // namespace game
