#pragma once

#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

// A scene loading in the background. Its progress runs from 0 to 1 and holds at 0.9 once the
// scene is built, until activation is allowed; the scene then takes over at the next frame
// boundary and the operation is done. A step routine can wait for it:
//
//     auto op = scenes.LoadSceneAsync("Game_Character1");
//     op->SetAllowSceneActivation(false);
//     while (!op->isDone()) { ...; co_await WaitForFrame(); }   // or: co_await op;
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
  public:
    static constexpr float kReadyProgress = 0.9f;

    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without a new scene: the scene could not be read (an error line said why).
    bool failed() const { return failed_; }

    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Waits until the operation is done; an operation that is gone counts as done.
    WaitUntil operator co_await() const {
        return WaitUntil([weak = weak_from_this()] {
            auto op = weak.lock();
            return !op || op->isDone();
        });
    }

  private:
    friend class SceneManager;
    void SetProgress(float p) { progress_ = p; }
    void Finish(bool failed) {
        failed_ = failed;
        done_ = true;
        if (!failed) progress_ = 1.0f;
    }

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
};

// Lets a routine wait on the handle itself: `co_await op;`.
inline WaitUntil operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    return op ? op->operator co_await() : WaitUntil([] { return true; });
}

}  // namespace platform
