// Translation tables: the XML table of the player's language, read on the first text asked for.
#include "FuzzWorld.h"
#include "audio_text/TextTranslator.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.assets() / "Resources" / "Texts" / "English.xml", fuzz::Text(data, size));
    f.world().GetService<platform::PreferenceStore>().SetString(game::TextTranslator::kManualLanguageKey,
                                                                "English");
    f.world().GetService<platform::Resources>().Clear();
    game::TextTranslator::Reset();
    game::TextTranslator::Translate("Play");
    game::TextTranslator::Translate("");
    return 0;
}
