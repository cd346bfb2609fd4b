// Saved colourings: an item's file, loaded, saved again and loaded back.
#include "RecordRoundTrip.h"
#include "creative/DrawableItemParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::LoadSaveAndLoadAgain<game::DrawableItemParams>(f, fuzz::Text(data, size),
                                                         "Game_Character1/Hair/Bow");
    return 0;
}
