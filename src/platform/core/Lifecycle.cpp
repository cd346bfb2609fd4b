/*
 * Drives component callbacks from Awake to OnDestroy and releases what was destroyed. A change of
 * activity first sets activeInHierarchy_ on the whole affected group, then runs the callbacks in
 * passes, while SendEnable and SendDisable keep the tick lists and the start queue in step.
 * RunStarts has to reach a behaviour before it can tick, because both update walks skip one
 * without started_. RunLateUpdates also closes the gaps in both lists, and FlushDestroyed carries
 * out queued destruction. Callbacks can call back into this class, so loops work on copies or
 * indexes and test state again as they go.
 */
#include "Lifecycle.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// The object and its descendants in depth-first order, descending only where `descend` holds.
template <class Pred>
void Collect(SceneObject& object, std::vector<SceneObject*>& out, Pred descend) {
    if (!descend(object)) return;
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        Collect(child->sceneObject(), out, descend);
}

// Callbacks may add or remove components, which would invalidate iterators into the object's own
// list. A component removed meanwhile waits in graveyard_, so its pointer stays readable for the
// IsAlive checks until that is cleared.
std::vector<Component*> Snapshot(const SceneObject& object) {
    std::vector<Component*> out;
    out.reserve(object.components().size());
    for (const auto& c : object.components())
        out.push_back(c.get());
    return out;
}

// A child follows its parent's effective state, and a root follows whether its scene is live.
bool ShouldBeActive(const SceneObject& o) {
    const SceneObject* parent = o.ParentObject();
    return o.activeSelf() && (parent != nullptr ? parent->activeInHierarchy() : o.scene().isLive());
}

}  // namespace

Lifecycle::~Lifecycle() = default;

void Lifecycle::RefreshActive(SceneObject& root) {
    if (root.destroying_) return;
    const bool active = ShouldBeActive(root);
    if (active == root.activeInHierarchy_) return;
    std::vector<SceneObject*> changed;
    if (active) {
        Collect(root, changed, [](SceneObject& o) { return o.activeSelf_ && !o.destroying_; });
        // All flags are set before the first callback, so an Awake that looks at another object of
        // the group already sees it active. The Wake pass then finishes before Enable starts, so
        // OnEnable can count on the group's Awake calls.
        for (SceneObject* o : changed)
            o->activeInHierarchy_ = true;
        Wake(changed);
        Enable(changed);
    } else {
        // A branch that was already inactive is not entered; it had its OnDisable calls earlier.
        Collect(root, changed, [](SceneObject& o) { return o.activeInHierarchy_; });
        for (SceneObject* o : changed)
            o->activeInHierarchy_ = false;
        Disable(changed);
    }
}

void Lifecycle::GoLive(Scene& scene) {
    scene.live_ = true;
    std::vector<SceneObject*> changed;
    const std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots) {
        SceneObject& o = root->sceneObject();
        if (o.activeInHierarchy_) continue;  // survivors that came over from the previous scene
        Collect(o, changed, [](SceneObject& x) { return x.activeSelf_ && !x.destroying_; });
    }
    for (SceneObject* o : changed)
        o->activeInHierarchy_ = true;
    Wake(changed);
    Enable(changed);
}

void Lifecycle::Wake(const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects) {
        if (!o->IsAlive() || !o->activeInHierarchy_) continue;
        for (Component* c : Snapshot(*o)) {
            // Tested for each component because an earlier Awake may have destroyed this one or
            // deactivated the object. Those left out keep awake_ false and are woken at the next
            // activation.
            if (!c->IsAlive() || c->awake_ || !o->activeInHierarchy_) continue;
            c->awake_ = true;
            c->Awake();
        }
    }
}

void Lifecycle::Enable(const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects) {
        if (!o->IsAlive() || !o->activeInHierarchy_) continue;
        for (Component* c : Snapshot(*o)) {
            if (!c->IsAlive() || !o->activeInHierarchy_) continue;
            if (c->awake_ && c->enabledSelf() && !c->enableSent_) SendEnable(*c);
        }
    }
}

// Works in two passes, so routines are stopped only after the group's OnDisable calls. An object
// that a callback has made active again keeps its routines.
void Lifecycle::Disable(const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects) {
        if (!o->IsAlive()) continue;
        for (Component* c : Snapshot(*o)) {
            if (c->IsAlive() && c->enableSent_) SendDisable(*c);
        }
    }
    // Routines belong to active objects only.
    for (SceneObject* o : objects) {
        if (!o->IsAlive() || o->activeInHierarchy_) continue;
        for (Component* c : Snapshot(*o)) {
            if (auto* b = ComponentCast<Behaviour>(c); b != nullptr && b->IsAlive()) b->StopAllCoroutines();
        }
    }
}

void Lifecycle::ComponentAdded(Component& c) {
    SceneObject& o = c.sceneObject();
    // Nothing is lost on an inactive object: Wake and Enable pick the component up when the object
    // becomes active.
    if (!o.activeInHierarchy_) return;
    c.awake_ = true;
    c.Awake();
    if (c.IsAlive() && o.activeInHierarchy_ && c.enabledSelf() && !c.enableSent_) SendEnable(c);
}

void Lifecycle::EnabledChanged(Behaviour& b) {
    // Before Awake only the enabled_ flag changes; Enable or ComponentAdded reads it later.
    if (!b.sceneObject().activeInHierarchy_ || !b.awake_ || b.destroying_) return;
    if (b.enabled_ && !b.enableSent_) SendEnable(b);
    if (!b.enabled_ && b.enableSent_) SendDisable(b);
}

void Lifecycle::SendEnable(Component& c) {
    // Flag and registration come before OnEnable, so a behaviour that disables itself inside
    // OnEnable is properly unregistered by the nested SendDisable.
    c.enableSent_ = true;
    if (auto* b = ComponentCast<Behaviour>(&c)) {
        const TickHooks& hooks = b->type().hooks();
        if (hooks.update) Register(updates_, b->updateSlot_, *b);
        if (hooks.lateUpdate) Register(lateUpdates_, b->lateUpdateSlot_, *b);
        // The two flags keep a behaviour from being queued twice when it is toggled before its
        // start, and from starting again later.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStarts_.emplace_back(b);
        }
    }
    c.OnEnable();
}

void Lifecycle::SendDisable(Component& c) {
    c.enableSent_ = false;
    if (auto* b = ComponentCast<Behaviour>(&c)) {
        Unregister(updates_, b->updateSlot_);
        Unregister(lateUpdates_, b->lateUpdateSlot_);
    }
    c.OnDisable();
    c.EndEnabledSubscriptions();
}

// A behaviour that is switched off and on gets its old place back if its hole still exists, which
// preserves the tick order. Index 2 in a list of 5 becomes 2 again, not 5. While this list is
// being walked, only a hole made during the same walk may be reused: any other would let a
// behaviour that was off when the walk began tick in this frame.
void Lifecycle::Register(std::vector<Behaviour*>& list, detail::TickSlot& slot, Behaviour& b) {
    if (slot.index >= 0) return;
    const auto hole = static_cast<std::size_t>(slot.hole);
    const bool holeKept = slot.hole >= 0 && slot.holeAge == compactions_ && list[hole] == nullptr;
    if (holeKept && (walking_ != &list || slot.holeWalk == walk_)) {
        list[hole] = &b;
        slot.index = slot.hole;
    } else {
        // New behaviours go at the end; a walk that is under way meets them from the next frame.
        slot.index = static_cast<int>(list.size());
        list.push_back(&b);
    }
    slot.hole = -1;
}

void Lifecycle::Unregister(std::vector<Behaviour*>& list, detail::TickSlot& slot) {
    if (slot.index < 0) return;
    // The entry is nulled rather than erased, because erasing would shift the indexes stored in
    // other slots and make a running walk skip a behaviour.
    list[static_cast<std::size_t>(slot.index)] = nullptr;
    slot.hole = slot.index;
    slot.holeAge = compactions_;
    slot.holeWalk = walking_ == &list ? walk_ : 0;
    slot.index = -1;
    holes_ = true;
}

// Closes the gaps in place and keeps the order: in [A, null, C], C moves from index 2 to 1 and its
// slot is updated to match.
void Lifecycle::Compact(std::vector<Behaviour*>& list, detail::TickSlot Behaviour::*slot) {
    std::size_t kept = 0;
    for (Behaviour* b : list) {
        if (b == nullptr) continue;
        (b->*slot).index = static_cast<int>(kept);
        list[kept++] = b;
    }
    list.resize(kept);
}

void Lifecycle::RunStarts() {
    std::vector<Ref<Behaviour>> batch;
    // A start queued by an OnStart goes into the emptied list and waits for the next call.
    batch.swap(pendingStarts_);
    for (const auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (b == nullptr) continue;
        // Cleared even if the behaviour is disabled by now, so that its next enable can queue it
        // again.
        b->startQueued_ = false;
        if (!b->enableSent_ || b->started_) continue;
        // Set even without a start hook, since the update walks depend on it.
        b->started_ = true;
        if (b->type().hooks().start) b->OnStart();
    }
}

void Lifecycle::RunUpdates() {
    // The walk covers the list as it was when it began: behaviours enabled during it are appended
    // and tick from the next frame; disabled ones leave a hole that the walk skips.
    const std::size_t n = updates_.size();
    walking_ = &updates_;
    ++walk_;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = updates_[i];
        if (b != nullptr && b->started_) b->Update();
    }
    walking_ = nullptr;
}

void Lifecycle::RunLateUpdates() {
    const std::size_t n = lateUpdates_.size();
    walking_ = &lateUpdates_;
    ++walk_;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = lateUpdates_[i];
        if (b != nullptr && b->started_) b->LateUpdate();
    }
    walking_ = nullptr;
    // Compaction waits until no walk is running, because it changes indexes. The raised count
    // makes Register reject hole positions recorded before it.
    if (holes_) {
        Compact(updates_, &Behaviour::updateSlot_);
        Compact(lateUpdates_, &Behaviour::lateUpdateSlot_);
        ++compactions_;  // every hole left so far is gone
        holes_ = false;
    }
}

void Lifecycle::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        delayed_.push_back({world_.time().time() + static_cast<double>(delaySeconds), Ref<Object>(&object)});
    } else {
        // Without a delay the object still lives until the next FlushDestroyed, so the caller can
        // go on using it for now.
        destroyQueue_.emplace_back(&object);
    }
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* o = dynamic_cast<SceneObject*>(&object)) {
        DestroyObjectNow(*o);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    }
}

void Lifecycle::DestroyObjectNow(SceneObject& root) {
    if (root.destroying_ || !root.IsAlive()) return;
    std::vector<SceneObject*> tree;
    Collect(root, tree, [](SceneObject& o) { return !o.destroying_; });
    // Marking the whole tree first makes nested destroy calls on its objects return at once and
    // keeps RefreshActive from reviving it.
    for (SceneObject* o : tree)
        o->destroying_ = true;

    std::vector<SceneObject*> active;
    for (SceneObject* o : tree) {
        if (o->activeInHierarchy_) active.push_back(o);
        // Disable stops routines only on objects that are no longer active, so the flag has to
        // fall before that call.
        o->activeInHierarchy_ = false;
    }
    Disable(active);
    for (SceneObject* o : tree) {
        for (Component* c : Snapshot(*o)) {
            if (auto* b = ComponentCast<Behaviour>(c)) {
                b->StopAllCoroutines();
                b->CancelInvoke();
            }
            // OnDestroy is sent only to components that had their Awake, and not again to one
            // whose own destruction is already under way.
            if (c->awake_ && !c->destroying_) {
                c->destroying_ = true;
                c->OnDestroy();
            }
            c->EndAllSubscriptions();
        }
    }
    // Detached only now, so the callbacks above run with the tree still joined to its parent.
    root.transform().Detach();
    for (SceneObject* o : tree) {
        for (const auto& c : o->components_)
            c->MarkDestroyed();
        o->MarkDestroyed();
        graveyard_.push_back(o->scene().Release(*o));
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.destroying_ || !c.IsAlive()) return;
    SceneObject& o = c.sceneObject();
    if (&c == &o.transform()) {
        world_.log().EngineError("cannot destroy the transform of " + o.Path() +
                                 "; destroy the object instead");
        return;
    }
    // This also nulls the tick list entries, which hold raw pointers and must not outlast the
    // component.
    if (c.enableSent_) SendDisable(c);
    if (auto* b = ComponentCast<Behaviour>(&c)) {
        b->StopAllCoroutines();
        b->CancelInvoke();
    }
    c.destroying_ = true;
    if (c.awake_) c.OnDestroy();
    c.EndAllSubscriptions();
    auto& list = o.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    c.MarkDestroyed();
    // Ownership moves to the graveyard instead of ending here, as a caller further up may be
    // inside one of this component's methods.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
}

void Lifecycle::FlushDestroyed() {
    const double now = world_.time().time();
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // The small tolerance accepts a due time that rounding left just above the clock.
        if (it->due <= now + 1e-9) {
            destroyQueue_.push_back(it->target);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; those go in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (Object* o = destroyQueue_[i].Get()) DestroyNow(*o);
    }
    destroyQueue_.clear();
    graveyard_.clear();
}

}  // namespace platform
