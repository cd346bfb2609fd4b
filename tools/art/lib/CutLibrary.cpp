/*
 * Stores cuts in a map keyed by kind and name together, and fills one shared library on the first
 * call of Standard().
 */
#include "CutLibrary.h"

namespace art {

const CutLibrary& CutLibrary::Standard() {
    static const CutLibrary library = [] {
        CutLibrary l;
        AddHairCuts(l);
        AddHeadCuts(l);
        AddFaceCuts(l);
        AddNeckCuts(l);
        AddTopCuts(l);
        AddDressCuts(l);
        AddBottomCuts(l);
        AddShoeCuts(l);
        return l;
    }();
    return library;
}

void CutLibrary::Add(const std::string& kind, const std::string& name, Cut cut) {
    // Adding a pair that is already present replaces its cut, so the later registration wins.
    cuts_[{kind, name}] = std::move(cut);
}

const Cut* CutLibrary::Find(const std::string& kind, const std::string& name) const {
    const auto it = cuts_.find({kind, name});
    return it == cuts_.end() ? nullptr : &it->second;
}

}  // namespace art
