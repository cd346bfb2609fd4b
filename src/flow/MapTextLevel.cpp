/*
 * Fills or empties the UI text that Awake finds on the same object; without one, both calls do
 * nothing.
 */
#include "flow/MapTextLevel.h"

#include "audio_text/TextTranslator.h"

namespace game {

void MapTextLevel::SetText(const std::string& level) {
    if (platform::UiText* t = text.Get()) t->text = TextTranslator::Translate(kNeedLevelKey) + " " + level;
}

void MapTextLevel::ClearText() {
    if (platform::UiText* t = text.Get()) t->text.clear();
}

}  // namespace game
