// Scene files: loaded as the game loads a scene, then played for a few frames.
#include "FuzzWorld.h"
#include "platform/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.assets() / "Scenes" / "Fuzz.json", fuzz::Text(data, size));
    f.world().GetService<platform::SceneManager>().LoadScene("Fuzz");
    for (int frame = 0; frame < 2; ++frame)
        f.world().Step();
    return 0;
}
