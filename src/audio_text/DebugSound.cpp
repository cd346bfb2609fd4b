/*
 * Init puts the component on a new object; after that each Update polls the debug key and wipes
 * the stored preferences without asking.
 */
#include "audio_text/DebugSound.h"

#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

void DebugSound::Init() {
    platform::World::Current()->CreateObject(kObjectName).AddComponent<DebugSound>();
}

void DebugSound::Update() {
    if (!world().input().GetDebugKeyDown(platform::Key::Z)) return;
    world().log().Info("<color=green>KeyCode.Z DELETE</color>");
    world().GetService<platform::PreferenceStore>().DeleteAll();
}

}  // namespace game
