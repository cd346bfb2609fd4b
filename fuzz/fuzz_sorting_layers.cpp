// The sorting layers: the named, ordered list of draw layers.
#include "FuzzWorld.h"
#include "platform/render/SortingLayers.h"

// Writes the input as a layer file, loads it and checks what must hold for any content: "Default"
// exists, each listed name has an index inside the list, and an unknown name gets the index of
// "Default".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.scratch() / "SortingLayers.json", fuzz::Text(data, size));
    platform::SortingLayers layers;
    layers.Load(f.scratch() / "SortingLayers.json", f.world().log());
    const int fallback = layers.IndexOf(platform::SortingLayers::kDefault);
    if (fallback < 0) fuzz::Fail("the layers lost \"Default\"");
    for (const std::string& name : layers.names()) {
        // Names that occur twice may share an index; only its range is checked.
        const int at = layers.IndexOf(name);
        if (at < 0 || static_cast<std::size_t>(at) >= layers.names().size())
            fuzz::Fail("a layer has no place");
    }
    if (layers.IndexOf("no such layer") != fallback)
        fuzz::Fail("an unknown layer does not draw on \"Default\"");
    return 0;
}
