// A character's lookbook: the file loaded, saved again and loaded back.
#include "RecordRoundTrip.h"
#include "wardrobe/LookbookSavedParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::LoadSaveAndLoadAgain<game::LookbookSavedParams>(f, fuzz::Text(data, size),
                                                          "Characters/Character1.lookbook");
    return 0;
}
