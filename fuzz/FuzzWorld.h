#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace fuzz {

// The world the fuzz targets feed their inputs to: headless, with the engine's modules and the
// game's components, set up as the executable sets them up. Its assets folder is a scratch one
// that links the game's content in and has folders of its own for inputs: Scenes/ (beside the
// game's scenes), Resources/Fuzz/ and Resources/Texts/. The data folder is scratch too, and so is
// a folder that every input starts empty.
class FuzzWorld {
  public:
    // The one world of the process, made on first use.
    static FuzzWorld& Shared();

    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;
    ~FuzzWorld();

    platform::World& world() { return *world_; }
    const std::filesystem::path& assets() const { return assets_; }
    // A folder of files for the input being run.
    const std::filesystem::path& scratch() const { return scratch_; }

    // Starts the run of one input: the log lines of the last one are dropped and the scratch
    // folder is emptied.
    void Begin();
    const platform::CaptureLogSink& log() const { return *log_; }
    std::size_t errorLines() const;

  private:
    FuzzWorld();
    void LinkAssets(const std::filesystem::path& from);

    std::filesystem::path root_;
    std::filesystem::path assets_;
    std::filesystem::path scratch_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
    std::unique_ptr<platform::World> world_;
};

// The input as text.
std::string_view Text(const std::uint8_t* data, std::size_t size);
void WriteFile(const std::filesystem::path& file, std::string_view text);
// The settings of every world the targets make: a fixed frame time and seed, the test screen.
platform::WorldSettings Settings();
// A main camera at (0, 0, -10), as scenes have one.
platform::SceneObject& AddMainCamera(platform::World& world);
// Ends the run when a loader breaks a promise it makes (a record that does not read back as it was
// written, say), so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
