// Template files: loaded from the resource folder, cloned into the scene and played for a frame.
#include "FuzzWorld.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.assets() / "Resources" / "Fuzz" / "Input.json", fuzz::Text(data, size));
    auto& resources = f.world().GetService<platform::Resources>();
    resources.Clear();
    if (auto tmpl = resources.Load<platform::Template>("Fuzz/Input"); tmpl && tmpl->root() != nullptr) {
        platform::SceneObject& clone = f.world().Instantiate(*tmpl->root());
        f.world().Step();
        f.world().DestroyImmediate(clone);
    }
    resources.Clear();
    return 0;
}
