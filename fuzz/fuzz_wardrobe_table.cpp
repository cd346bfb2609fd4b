// The wardrobe table the contact sheets are drawn from.
#include "FuzzWorld.h"
#include "WardrobeTable.h"

// Writes the input to a file and loads it as a wardrobe table; the load may fail, but then it must
// leave a message in `error`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.scratch() / "wardrobe.json", fuzz::Text(data, size));
    std::string error;
    const auto table = art::sheet::LoadWardrobeTable(f.scratch() / "wardrobe.json", error);
    if (!table && error.empty()) fuzz::Fail("the wardrobe table failed without saying why");
    return 0;
}
