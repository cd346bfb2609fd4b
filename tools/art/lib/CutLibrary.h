#pragma once

#include <map>
#include <string>
#include <utility>

#include "ItemArt.h"

namespace art {

// Every cut the generator can draw, by item kind and cut name.
class CutLibrary {
  public:
    // The library with all the house cuts.
    static const CutLibrary& Standard();

    void Add(const std::string& kind, const std::string& name, Cut cut);
    // None when the kind has no cut of that name.
    const Cut* Find(const std::string& kind, const std::string& name) const;

  private:
    std::map<std::pair<std::string, std::string>, Cut> cuts_;
};

// The cuts of each family of kinds, each in its own file.
void AddHairCuts(CutLibrary& library);
void AddHeadCuts(CutLibrary& library);
void AddFaceCuts(CutLibrary& library);
void AddNeckCuts(CutLibrary& library);
void AddTopCuts(CutLibrary& library);
void AddDressCuts(CutLibrary& library);
void AddBottomCuts(CutLibrary& library);
void AddShoeCuts(CutLibrary& library);

}  // namespace art
