// The preference file: read at start-up, written after a change, and read again at the next start,
// which must take the file without a word.
#include "FuzzWorld.h"
#include "platform/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& f = fuzz::FuzzWorld::Shared();
    f.Begin();
    const auto file = f.scratch() / platform::PreferenceStore::kFileName;
    fuzz::WriteFile(file, fuzz::Text(data, size));
    auto log = std::make_shared<platform::CaptureLogSink>();
    {
        platform::World run(fuzz::Settings());
        platform::PreferenceStore prefs(run, file);
        prefs.SetInt("money", prefs.GetInt("money") + 1);
        prefs.Save();
    }
    platform::World next(fuzz::Settings());
    next.log().AddSink(log);
    platform::PreferenceStore prefs(next, file);
    if (!log->lines().empty())
        fuzz::Fail("a written preference file does not read back: " + log->lines()[0].text);
    if (!prefs.HasKey("money")) fuzz::Fail("a value written is lost");
    return 0;
}
