// Saved outfits: a character's file, loaded, saved again and loaded back.
#include "RecordRoundTrip.h"
#include "wardrobe/CharacterSavedParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::LoadSaveAndLoadAgain<game::CharacterSavedParams>(f, fuzz::Text(data, size), "Characters/Girl1");
    return 0;
}
