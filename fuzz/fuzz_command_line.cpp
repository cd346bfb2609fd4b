// The executable's command line: the input is its words, separated by NUL bytes.
#include <sstream>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "platform/app/AppOptions.h"

// Splits the input at NUL bytes into at most 31 words after a fixed program name, passes them to
// the parser as argv, and checks the options only when no exit code comes back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"dressup"};
    std::string_view rest = fuzz::Text(data, size);
    while (!rest.empty() && words.size() < 32) {
        const auto end = std::min(rest.find('\0'), rest.size());
        words.emplace_back(rest.substr(0, end));
        // The last word may have no NUL after it, so the step past it is capped at what is left:
        // "a\0\0b" gives "a", an empty word and "b".
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::vector<const char*> argv;
    // The pointers refer into `words`, which must not change from here on.
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);
    platform::AppOptions options;
    std::ostringstream out, err;
    const auto exit =
        platform::AppOptions::Parse(static_cast<int>(words.size()), argv.data(), options, out, err);
    if (!exit) {
        const bool namedADataFolder = std::find(words.begin(), words.end(), "--data-dir") != words.end() ||
                                      std::any_of(words.begin(), words.end(), [](const std::string& w) {
                                          return w.starts_with("--data-dir=");
                                      });
        if (namedADataFolder && options.dataDir.empty())
            fuzz::Fail("--data-dir was given but names no folder");
        options.moduleSettings();
    }
    return 0;
}
