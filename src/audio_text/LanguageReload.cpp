/*
 * Ties the translator's reset to the lifetime of a marker object.
 */
#include "audio_text/LanguageReload.h"

#include "audio_text/TextTranslator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void LanguageReload::MarkActiveScene() {
    platform::World& world = *platform::World::Current();
    // Choosing a language repeatedly in one scene leaves a single marker.
    if (world.FindObject(kObjectName, true) != nullptr) return;
    world.CreateObject(kObjectName).AddComponent<LanguageReload>();
}

void LanguageReload::OnDestroy() {
    TextTranslator::Reset();
}

}  // namespace game
