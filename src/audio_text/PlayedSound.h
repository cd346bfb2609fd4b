#pragma once

#include "audio_text/AudioHandler.h"
#include "platform/core/Ref.h"

namespace game {

// What AudioController::Play gives back: the handler of the new sound, or none when no clip has
// the name. The chained calls of the handler do nothing on none, so a caller can always write
// `AudioController::Play("btn_1").Group(StreamGroup::FX).Start();` and go on.
class PlayedSound {
  public:
    PlayedSound() = default;
    explicit PlayedSound(AudioHandler* handler) : handler_(handler) {}

    PlayedSound Group(StreamGroup group) const {
        return Apply([&](AudioHandler& h) { h.Group(group); });
    }
    PlayedSound Volume(float volume) const {
        return Apply([&](AudioHandler& h) { h.Volume(volume); });
    }
    PlayedSound Loop(bool loop) const {
        return Apply([&](AudioHandler& h) { h.Loop(loop); });
    }
    PlayedSound DontDestroy() const {
        return Apply([](AudioHandler& h) { h.DontDestroy(); });
    }
    PlayedSound Start() const {
        return Apply([](AudioHandler& h) { h.Start(); });
    }

    AudioHandler* handler() const { return handler_.Get(); }
    explicit operator bool() const { return handler_.IsValid(); }
    explicit operator float() const { return handler_ ? static_cast<float>(*handler_) : 0.0f; }

  private:
    template <class F>
    PlayedSound Apply(F f) const {
        if (AudioHandler* h = handler_.Get()) f(*h);
        return *this;
    }

    platform::Ref<AudioHandler> handler_;
};

}  // namespace game
