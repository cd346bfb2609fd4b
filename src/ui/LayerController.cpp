/*
 * Turns the heights and hierarchy of the listed elements into sorting orders. Elements enter the
 * list when the controller starts or when they join, and a refresh recomputes the rest from it:
 * dead entries go, the others are sorted by height, parent and child links are made anew, then
 * numbers are handed out. curDeltaCounter carries the next free number through the grouped pass,
 * which also collects the lower and upper elements to be numbered last.
 */
#include "ui/LayerController.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace game {

using platform::Ref;

void LayerController::OnStart() {
    // Elements may already be listed through their own joining, so the set starts with those and
    // lets the search add just the others.
    std::unordered_set<const LayerElement*> listed;
    for (const Ref<LayerElement>& e : list_LayerElements)
        listed.insert(e.Get());
    for (LayerElement* e : world().FindObjectsOfType<LayerElement>()) {
        if (listed.insert(e).second) list_LayerElements.emplace_back(e);
    }
    StartCoroutine(IeRefresh());
}

// The interval is read again on each turn, so a changed updateIntencity counts from the next wait
// on.
platform::Routine LayerController::IeRefresh() {
    co_await platform::WaitForEndOfFrame();
    for (;;) {
        ManualLayerRefresh();
        co_await platform::WaitForSeconds(updateIntencity);
    }
}

void LayerController::RefreshAllLists_AddNewItems() {
    // The loop below dereferences every entry, so the destroyed ones must go before it, not just
    // in the refresh at the end.
    DropDestroyed();
    for (const Ref<LayerElement>& e : list_LayerElements)
        e->CheckForNewItems();
    ManualLayerRefresh();
}

bool LayerController::IsListed(const LayerElement& element) const {
    return std::any_of(list_LayerElements.begin(), list_LayerElements.end(),
                       [&](const Ref<LayerElement>& e) { return e == &element; });
}

void LayerController::AddNewJustInstWorker(LayerElement& _lw) {
    // An element joins both when enabled and when it starts; this stops a second entry, which
    // would use up a number of its own.
    if (IsListed(_lw)) return;
    list_LayerElements.emplace_back(_lw);
    ManualLayerRefresh();
}

void LayerController::AddNewJustInstWorker(platform::SceneObject& _go) {
    LayerElement* element = _go.GetComponent<LayerElement>();
    if (element == nullptr) {
        world().log().Error("НЕТ ВОРКЕРА");
        return;
    }
    if (!IsListed(*element)) list_LayerElements.emplace_back(element);
    ManualLayerRefresh();
}

// Only destroyed elements leave the list; a disabled one stays in it and still takes its number.
void LayerController::DropDestroyed() {
    std::erase_if(list_LayerElements, [](const Ref<LayerElement>& e) { return !e; });
}

void LayerController::SortByHeight(ElementList& elements) {
    // Heights are read once and sorted as small keys; a stable sort keeps elements of equal height
    // in the order they had.
    struct Keyed {
        float y;
        std::uint32_t index;
    };
    // Heights 1, 5, 5 at indices 0, 1, 2 come out as indices 1, 2, 0.
    std::vector<Keyed> keyed;
    keyed.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        keyed.push_back({elements[i]->transform().position().y, static_cast<std::uint32_t>(i)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.y > b.y; });
    ElementList sorted;
    sorted.reserve(elements.size());
    for (const Keyed& k : keyed)
        sorted.push_back(elements[k.index]);
    elements = std::move(sorted);
}

void LayerController::ManualLayerRefresh() {
    DropDestroyed();
    SortByHeight(list_LayerElements);
    for (const Ref<LayerElement>& e : list_LayerElements) {
        // Adopt only sets the flag and appends to the lists, so links from the last pass would
        // pile up and outlive a change of parent.
        e->iAmChild = false;
        e->list_MyParents.clear();
        e->list_MyChilds.clear();
    }
    Adopt();
    ElementList lowerList;
    ElementList upperList;
    NumberByGroups(lowerList, upperList);
    NumberLowerAndUpper(lowerList, upperList);
    // The next pass must start from 0 again, or the numbers would climb with every refresh.
    curDeltaCounter = 0;
}

// Links each element to all the elements under it, not just the nearest. With A above B above C, A
// gets B and C, and B gets C; only A stays unadopted, so C takes its number from A alone.
void LayerController::Adopt() {
    for (const Ref<LayerElement>& ref : list_LayerElements) {
        LayerElement& parent = *ref;
        if (parent.ignoreChildren) continue;
        for (LayerElement* child : parent.GetComponentsInChildren<LayerElement>()) {
            if (child == &parent) continue;
            parent.list_MyChilds.emplace_back(child);
            child->iAmChild = true;
            auto& parents = child->list_MyParents;
            if (std::find(parents.begin(), parents.end(), ref) == parents.end()) parents.push_back(ref);
        }
    }
}

void LayerController::NumberByGroups(ElementList& lowerList, ElementList& upperList) {
    // Group by group from 0 upwards, each group in list order; elements of negative groups are
    // left as they are. Stable-sorting by group visits them in exactly that order.
    std::vector<LayerElement*> turns;
    for (const Ref<LayerElement>& e : list_LayerElements) {
        if (e->sortLayer >= 0) turns.push_back(e.Get());
    }
    std::stable_sort(turns.begin(), turns.end(), [](const LayerElement* a, const LayerElement* b) {
        return a->sortLayer < b->sortLayer;
    });
    // The counter runs on from group to group: two childless elements in group 0 take 0 and 100 at
    // a step of 100, and the first of group 2 takes 200.
    for (LayerElement* e : turns) {
        if (!e->ignore && !e->lower && !e->upper && !e->iAmChild) {
            NumberOrdinary(*e);
        } else if (e->lower && !e->ignore && !e->upper) {
            lowerList.emplace_back(e);
        } else if (e->upper && !e->ignore && !e->lower) {
            upperList.emplace_back(e);
        } else {
            // Ignored, both lower and upper, or adopted: back to its own orders. An adopted element
            // whose parent's turn comes later is numbered again there.
            e->ReturnDefault__OrderInLayer();
        }
    }
}

// From a counter of 0 and a step of 100, an element with two children takes 0, gives them 100 and
// 200, and leaves 300 for the next. The parent must go first: its records include its children's
// renderers, so its number lands on those too until each child sets its own.
void LayerController::NumberOrdinary(LayerElement& element) {
    element.SetTemp__OrderInLayer(curDeltaCounter);
    curDeltaCounter += layerStep;
    for (const Ref<LayerElement>& child : element.list_MyChilds) {
        child->SetTemp__OrderInLayer(curDeltaCounter);
        curDeltaCounter += layerStep;
    }
}

void LayerController::NumberLowerAndUpper(ElementList& lowerList, ElementList& upperList) const {
    const auto byPosition = [](const Ref<LayerElement>& a, const Ref<LayerElement>& b) {
        return a->lowerUpperPosition < b->lowerUpperPosition;
    };
    std::stable_sort(lowerList.begin(), lowerList.end(), byPosition);
    std::stable_sort(upperList.begin(), upperList.end(), byPosition);
    // At a step of 100 the lower elements take -100, -99 and so on, under the 0 where ordinary
    // numbering starts.
    for (std::size_t k = 0; k < lowerList.size(); ++k)
        lowerList[k]->SetTemp__OrderInLayer(static_cast<int>(k) - layerStep);
    // With five listed elements and a step of 100, the first upper one takes 600, while five
    // numbers from the counter end at 400.
    const auto n = static_cast<int>(list_LayerElements.size());
    for (std::size_t k = 0; k < upperList.size(); ++k)
        upperList[k]->SetTemp__OrderInLayer((static_cast<int>(k) + n + 1) * layerStep);
}

}  // namespace game
