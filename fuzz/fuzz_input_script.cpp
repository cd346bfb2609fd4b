// Input scripts: parsed, then played into a world for a few frames.
#include "FuzzWorld.h"
#include "platform/app/InputScriptPlayer.h"
#include "platform/core/Transform.h"

// Parses the input as a script and, if that works, plays it into a fresh world with a camera and
// one object, for at most 12 frames or until it finishes or asks to quit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::World w(fuzz::Settings());
    auto script = platform::InputScript::Parse(fuzz::Text(data, size), "fuzz.txt", w.log());
    if (!script) return 0;
    fuzz::AddMainCamera(w);
    w.CreateObject("Play").transform().SetPosition({1, 2, 0});
    platform::InputScriptPlayer player(w, std::move(*script));
    for (int frame = 0; frame < 12 && !player.finished() && !player.quitRequested(); ++frame)
        w.Step();
    player.TakeScreenshotRequests();
    return 0;
}
