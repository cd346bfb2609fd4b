#pragma once

#include <string>

#include "FuzzWorld.h"
#include "util/JsonData.h"

namespace fuzz {

// Loads a record from the input, as the game loads an outfit or a colouring, then saves what it
// got and loads that again: the store promises that whatever it loads it can save, and that what
// it saves reads back the same, without a word in the log.
template <class T>
void LoadSaveAndLoadAgain(FuzzWorld& f, std::string_view input, const std::string& relative) {
    WriteFile(f.scratch() / (relative + ".json"), input);
    const T loaded = game::JsonData::LoadFile<T>((f.scratch() / relative).string());
    const std::string copy = (f.scratch() / "Copy" / "record").string();
    game::JsonData::Save(copy, loaded);
    const std::size_t before = f.errorLines();
    const T again = game::JsonData::LoadFile<T>(copy);
    if (f.errorLines() != before) Fail("a saved record does not load again: " + f.log().lines().back().text);
    if (!(again == loaded)) Fail("a saved record loads as another record");
}

}  // namespace fuzz
