// Sprite settings files (pixels per unit and pivot beside an image), applied to a drawing and a
// picture that are then drawn for a frame.
#include "FuzzWorld.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteImporter.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' "
    "fill='#ff8800'/></svg>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    fuzz::WriteFile(f.scratch() / "Item.sprite.json", fuzz::Text(data, size));
    platform::World& w = f.world();
    const platform::SpriteSettings settings =
        platform::SpriteImporter(w.log()).SettingsFor(f.scratch() / "Item.svg");
    platform::SceneObject& camera = fuzz::AddMainCamera(w);
    platform::SceneObject& vector = w.CreateObject("Vector");
    vector.AddComponent<platform::SpriteRenderer>().sprite =
        platform::Sprite::FromSvg("Item", kSvg, settings);
    platform::SceneObject& pixels = w.CreateObject("Pixels");
    pixels.AddComponent<platform::SpriteRenderer>().sprite =
        platform::Sprite::FromPixels("Item", {2, 2, std::vector<std::uint8_t>(16, 200)}, settings);
    w.Step();
    for (platform::SceneObject* o : {&camera, &vector, &pixels})
        w.DestroyImmediate(*o);
    return 0;
}
