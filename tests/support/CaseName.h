#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::testing {

// The name of one case of a parameterised suite, made from readable text: its number first (names
// stay unique and in order), then the text with every run of other characters than ASCII letters
// and digits turned into one underscore, as test names allow nothing else; long texts are cut.
//
//     CaseName(2, "released outside") == "2_released_outside"
inline std::string CaseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80) {
            if (gap) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    // Long texts (a whole file's contents) are cut; the number keeps the name unique.
    constexpr std::size_t kLongest = 64;
    if (name.size() > kLongest) name.resize(kLongest);
    while (name.back() == '_')
        name.pop_back();
    return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P that names every case by a text member of its
// parameter:
//
//     INSTANTIATE_TEST_SUITE_P(Cases, ClickTest, ::testing::Values(...), NamedBy(&ClickCase::what));
template <class Case, class Text>
auto NamedBy(Text Case::*member) {
    return [member](const ::testing::TestParamInfo<Case>& info) {
        return CaseName(info.index, std::string_view(info.param.*member));
    };
}

}  // namespace platform::testing
