#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks a scene in which the language was chosen anew: when the scene goes, the translator
// forgets its table, so that the next scene reads the table of the new choice. Texts already
// shown keep their language until then, so one screen never mixes two.
class LanguageReload : public platform::ComponentClass<LanguageReload, platform::Behaviour> {
  public:
    static constexpr const char* kObjectName = "__LANGUAGE__";

    // Puts the mark into the active scene (once).
    static void MarkActiveScene();

    void OnDestroy() override;
};

}  // namespace game
