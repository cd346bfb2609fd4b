#pragma once

#include <cstdlib>
#include <filesystem>

namespace content_tests {

// The content folder the build was configured with (or DRESSUP_ASSETS_DIR from the environment).
inline std::filesystem::path AssetsDir() {
    const char* env = std::getenv("DRESSUP_ASSETS_DIR");
    std::filesystem::path dir = (env && *env) ? env : DRESSUP_ASSETS_DIR;
    dir = dir.lexically_normal();
    return dir.has_filename() ? dir : dir.parent_path();
}

inline std::filesystem::path SoundsDir() {
    return AssetsDir() / "Resources" / "Sounds";
}

// The two folders the sound service loads clips from, the voiced one first.
inline std::filesystem::path VoicedDir() {
    return SoundsDir() / "Multilanguage" / "Russian";
}
inline std::filesystem::path NonLanguageDir() {
    return SoundsDir() / "NonLanguage";
}

inline std::filesystem::path SourceDir() {
    return AssetsDir().parent_path() / "src";
}

}  // namespace content_tests
