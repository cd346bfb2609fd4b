/*
 * Each call locks the weak table pointer and passes the handle's id on, so calls on an empty
 * handle, or after the table is gone, change nothing.
 */
#include "platform/anim/Tween.h"

namespace platform {

bool Tween::IsRunning() const {
    const auto table = table_.lock();
    return table && table->IsRunning(id_);
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto table = table_.lock()) table->SetEase(id_, ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto table = table_.lock()) table->SetDelay(id_, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (const auto table = table_.lock()) table->SetOnComplete(id_, std::move(onComplete));
    return *this;
}

Tween& Tween::LinkTo(const Object& owner) {
    if (const auto table = table_.lock()) table->LinkTo(id_, owner);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer co-owns the table until Kill returns, even if the completion destroys the
    // scheduler.
    if (const auto table = table_.lock()) table->Kill(id_, complete);
}

}  // namespace platform
