// The build list: the scenes of the build in order.
#include "FuzzWorld.h"
#include "platform/scene/BuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.scratch() / "BuildList.json", fuzz::Text(data, size));
    const platform::BuildList list =
        platform::BuildList::Read(f.scratch() / "BuildList.json", f.world().log());
    for (int i = 0; i < list.size(); ++i) {
        // A name listed twice may be found at its earlier place: in A, B, A, index 2 may give 0,
        // but never a later index or none.
        const int found = list.IndexOf(list.NameAt(i));
        if (found < 0 || found > i) fuzz::Fail("a scene of the build list is not found at its index");
    }
    // Checks one step past either end; for an empty list, size() is index 0.
    if (!list.NameAt(list.size()).empty() || !list.NameAt(-1).empty())
        fuzz::Fail("an index past the list names a scene");
    return 0;
}
