/*
 * Mirrors the scene's colliders and rigid bodies into a Box2D world, steps it, writes moved bodies
 * back into their transforms and answers point and ray queries. A frame runs Sync, the Box2D
 * steps, WriteBack and Dispatch, in that order. Contacts found on the way are only queued; game
 * code hears of them in Dispatch, when Box2D is no longer stepping. Point, ray and bounds queries
 * sync first, so they see transforms changed since the last step. Bodies, slots and watches point
 * at one another, so joining and leaving must go through Attach, Detach and DropIfEmpty.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Polygon.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {
namespace {

constexpr float kMaxCastLength = 1e5f;  // an endless 2D cast stops this far away
constexpr float kQueryMargin = 1e-4f;   // half-size of the box around a queried point

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Indexed by RigidbodyType2D.
constexpr std::array<b2BodyType, 3> kBodyTypes = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};

using ContactHook = void (Behaviour::*)(const Contact2D&);
// Indexed by [trigger][begin].
constexpr ContactHook kContactHooks[2][2] = {
    {&Behaviour::OnCollisionExit2D, &Behaviour::OnCollisionEnter2D},
    {&Behaviour::OnTriggerExit2D, &Behaviour::OnTriggerEnter2D},
};

// Whether Box2D can take the piece: it merges points closer than half its slop and refuses
// polygons that are left without area, so such slivers stay out.
bool Usable(const ConvexShape& s) {
    // A piece refused here gets no fixture. Its collider stays attached, but point and ray queries
    // do not find it through that piece.
    if (s.kind == ConvexShape::Kind::Circle) return s.radius > 1e-6f;
    const std::size_t n = s.points.size();
    // WriteShape copies the points into an array of kMaxPoints, so a longer list has to be stopped
    // here.
    if (n < 3 || n > ConvexShape::kMaxPoints) return false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Compared as squares: with a slop of 0.005, points 0.004 apart give 0.000016 against
            // 0.000025, and the piece is refused.
            if ((s.points[i] - s.points[j]).sqrMagnitude() <= b2_linearSlop * b2_linearSlop) return false;
        }
    }
    // The area is negative for clockwise points, so this refuses those polygons along with the
    // flat ones.
    return Polygon::SignedArea(s.points) > b2_linearSlop * b2_linearSlop;
}

b2Shape::Type TypeOf(const ConvexShape& s) {
    return s.kind == ConvexShape::Kind::Circle ? b2Shape::e_circle : b2Shape::e_polygon;
}

// The casts are unchecked: `shape` must already be of the piece's kind. Rebuild makes sure with
// TypeOf, CreateFixture by choosing the shape from the kind.
void WriteShape(b2Shape& shape, const ConvexShape& piece) {
    if (piece.kind == ConvexShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(piece.center);
        circle.m_radius = piece.radius;
        return;
    }
    std::array<b2Vec2, ConvexShape::kMaxPoints> points{};
    for (std::size_t i = 0; i < piece.points.size(); ++i)
        points[i] = ToB2(piece.points[i]);
    static_cast<b2PolygonShape&>(shape).Set(points.data(), static_cast<int32>(piece.points.size()));
}

// Lets a lambda serve as Box2D's box query callback. Returning true goes on to the next fixture,
// false ends the query.
template <class F>
class QueryAdapter final : public b2QueryCallback {
  public:
    explicit QueryAdapter(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

  private:
    F f_;
};

// The same for ray casts. The number returned steers the cast: 1 goes on at full length, the hit's
// own fraction shortens the ray to it, and 0 ends it.
template <class F>
class RayAdapter final : public b2RayCastCallback {
  public:
    explicit RayAdapter(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return f_(fixture, point, normal, fraction);
    }

  private:
    F f_;
};

}  // namespace

// Holds the Box2D world with the tables that tie it to the scene, and listens to its contacts.
// `bodies` owns each Body, a Body owns its Slots, and a Slot lists fixtures that Box2D owns. Body
// and Slot sit behind unique_ptr because Box2D's user data, `watches` and `slots` keep their
// addresses, which must hold while the containers grow.
struct Physics2D::Impl final : public b2ContactListener {
    struct Body;

    // A collider in the physics world and the fixtures its convex pieces became.
    struct Slot {
        Collider2D* collider;
        std::uint64_t order;  // when it joined: breaks ties between hits at the same depth
        Body* body;
        std::vector<b2Fixture*> fixtures;
    };

    // One Box2D body per scene object that has colliders or a rigid body.
    struct Body {
        SceneObject* object = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<std::unique_ptr<Slot>> slots;
        std::size_t watch = 0;  // its entry in `watches`
        // False until the first sync, so that a new body is placed even when its position and
        // angle equal the defaults below.
        bool placed = false;
        // Makes the next sync rebuild the fixtures of every slot on this body.
        bool reshape = true;
        Vector2 scale = Vector2::one();
        // Position and angle on which scene and Box2D last agreed. Sync compares the transform
        // with them, WriteBack the simulated body.
        b2Vec2 position{0.0f, 0.0f};
        float angle = 0.0f;
    };

    // What the sync pass looks at, kept dense so that a pass over thousands of bodies stays cheap.
    struct Watch {
        const Transform* transform;
        std::uint64_t version;  // the transform's world version when last read
        Body* body;
        bool stale;  // to be read again whatever the version says
    };

    // One entry for each touching pair of colliders, however many of their pieces meet. The point
    // is taken at the first touch and used again for the end, when the contact may have no points
    // left.
    struct Touch {
        int count = 0;  // touching fixture pairs: pieces of the two colliders
        // Kept from the start of the touch, so that the exit reaches the same kind of hook as the
        // enter even if isTrigger changes in between.
        bool trigger = false;
        Vector2 point;
    };

    struct Event {
        bool begin;
        bool trigger;
        // Refs rather than pointers: a hook run earlier in Dispatch may destroy a collider before
        // this event is delivered.
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Vector2 point;
    };

    using PairKey = std::pair<const Collider2D*, const Collider2D*>;

    Impl(World& w, const Physics2DSettings& s) : world(w), settings(s), b2(ToB2(s.gravity)) {
        b2.SetContactListener(this);
        // Sleeping bodies would miss static colliders that are moved by hand under them.
        b2.SetAllowSleeping(false);
    }

    World& world;
    Physics2DSettings settings;
    b2World b2;
    std::unordered_map<const SceneObject*, std::unique_ptr<Body>> bodies;
    std::vector<Watch> watches;
    std::unordered_map<const Collider2D*, Slot*> slots;
    std::map<PairKey, Touch> touching;
    std::vector<Event> pending;
    std::uint64_t nextOrder = 1;
    // The world's transform change count at the last sync. While it still matches and
    // structureChanged is false, Sync has nothing to do.
    std::uint64_t syncedAt = 0;
    bool structureChanged = true;
    HookBinding step;

    // Box2D keeps a fixture's user data as an integer; ours is the address of its slot.
    static Slot& SlotOf(b2Fixture* f) {
        return *reinterpret_cast<Slot*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    }

    Slot* Find(const Collider2D& c) const {
        auto it = slots.find(&c);
        return it != slots.end() ? it->second : nullptr;
    }

    Body* Find(const SceneObject& o) const {
        auto it = bodies.find(&o);
        return it != bodies.end() ? it->second.get() : nullptr;
    }

    // Finds the object's body or makes a static one, which attaching a Rigidbody2D then gives its
    // real type. The new watch starts stale, so its version of 0 is not relied on.
    Body& BodyFor(SceneObject& o) {
        auto& body = bodies[&o];
        if (!body) {
            body = std::make_unique<Body>();
            body->object = &o;
            b2BodyDef def;
            def.type = b2_staticBody;
            def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
            body->body = b2.CreateBody(&def);
            body->watch = watches.size();
            watches.push_back({&o.transform(), 0, body.get(), true});
        }
        structureChanged = true;
        return *body;
    }

    // Both flags are needed. structureChanged gets Sync past its early return, and stale gets this
    // body past the version test, as a changed shape leaves the transform's version as it was.
    void Look(Body& b) {
        watches[b.watch].stale = true;
        structureChanged = true;
    }

    // A body stays while it has a slot or a rigid body. Otherwise the erase at the end destroys
    // `b`, so callers must not use it after this call.
    void DropIfEmpty(Body& b) {
        if (!b.slots.empty() || b.rigidbody != nullptr) return;
        b2.DestroyBody(b.body);  // ends the body's touches
        // Fills the gap with the last watch and tells that watch's body its new place. With
        // watches 0 to 4 and number 1 leaving, number 4 moves to place 1; if the last one leaves,
        // it is just copied onto itself.
        watches[b.watch] = watches.back();
        watches[b.watch].body->watch = b.watch;
        watches.pop_back();
        bodies.erase(b.object);
    }

    // --- colliders and rigid bodies joining and leaving ---

    void Attach(Collider2D& c) {
        // A second slot for the same collider would make queries report it twice.
        if (Find(c) != nullptr) return;
        Body& b = BodyFor(c.sceneObject());
        b.slots.push_back(std::make_unique<Slot>(Slot{&c, nextOrder++, &b, {}}));
        slots[&c] = b.slots.back().get();
        b.reshape = true;
        Look(b);
    }

    void Detach(Collider2D& c) {
        Slot* s = Find(c);
        if (s == nullptr) return;
        Body& b = *s->body;
        for (b2Fixture* f : s->fixtures)
            b.body->DestroyFixture(f);  // ends the collider's touches
        // The slot may go only now: destroying a fixture that touches something calls EndContact,
        // which reads the slot through the fixture's user data.
        slots.erase(&c);
        std::erase_if(b.slots, [s](const auto& p) { return p.get() == s; });
        DropIfEmpty(b);
        structureChanged = true;
    }

    void Reshape(const Collider2D& c) {
        if (Slot* s = Find(c)) {
            s->body->reshape = true;
            Look(*s->body);
        }
    }

    void Attach(Rigidbody2D& rb) {
        Body& b = BodyFor(rb.sceneObject());
        if (b.rigidbody != nullptr && b.rigidbody != &rb) {
            world.log().EngineError(
                rb.sceneObject().Path() +
                " has more than one Rigidbody2D; only the first moves it (remove the others)");
            return;
        }
        b.rigidbody = &rb;
        // Type before motion: a new body is static, and ApplyMotion skips static bodies.
        ApplyRigidbody(b);
        ApplyMotion(b);
        Look(b);
    }

    void Detach(Rigidbody2D& rb) {
        Body* b = Find(rb.sceneObject());
        if (b == nullptr || b->rigidbody != &rb) return;
        // Read before ApplyRigidbody makes the body static, which sets its speeds to zero. Once
        // detached, VelocityOf and AngularVelocityOf answer from these fields.
        rb.velocity_ = FromB2(b->body->GetLinearVelocity());
        rb.angularVelocity_ = b->body->GetAngularVelocity() * Mathf::Rad2Deg;
        b->rigidbody = nullptr;
        ApplyRigidbody(*b);
        DropIfEmpty(*b);
        structureChanged = true;
    }

    // Also used after a rigid body has left, when it puts back the defaults: static, normal
    // gravity, free to turn.
    void ApplyRigidbody(Body& b) {
        const Rigidbody2D* rb = b.rigidbody;
        const b2BodyType type =
            rb != nullptr ? kBodyTypes.at(static_cast<std::size_t>(rb->bodyType_)) : b2_staticBody;
        if (b.body->GetType() != type) b.body->SetType(type);
        b.body->SetGravityScale(rb != nullptr ? rb->gravityScale_ : 1.0f);
        b.body->SetFixedRotation(rb != nullptr && rb->freezeRotation_);
    }

    void ApplyMotion(Body& b) {
        const Rigidbody2D* rb = b.rigidbody;
        if (rb == nullptr || b.body->GetType() == b2_staticBody) return;
        b.body->SetLinearVelocity(ToB2(rb->velocity_));
        // The component counts in degrees per second and Box2D in radians: 180 becomes about 3.14.
        b.body->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
    }

    // --- transforms into the physics world ---

    void Sync() {
        // Many queries in a row cost one comparison each while nothing has moved, joined, left or
        // changed shape.
        if (!structureChanged && world.transformChangeCount() == syncedAt) return;
        for (Watch& w : watches) {
            const std::uint64_t version = w.transform->worldVersion();
            if (w.stale || version != w.version) Sync(*w.body, w, version);
        }
        syncedAt = world.transformChangeCount();
        structureChanged = false;
    }

    void Sync(Body& b, Watch& w, std::uint64_t version) {
        const Transform& t = *w.transform;
        const Vector3 s = t.lossyScale();
        const Vector2 scale{s.x, s.y};
        // Box2D shapes carry no scale of their own, so a new scale has to be worked into the
        // points and radii of every piece.
        const bool reshape = b.reshape || scale != b.scale;
        if (reshape) {
            for (auto& slot : b.slots)
                Rebuild(b, *slot, scale);
            b.scale = scale;
            b.reshape = false;
        }
        const Vector3 p = t.position();
        // A transform's version can change through things Box2D has no part in, such as a move
        // along z. Position and angle are compared below so that such a change does not place the
        // body again.
        const b2Vec2 position{p.x, p.y};
        const float angle = t.eulerAngles().z * Mathf::Deg2Rad;
        // Placing the body again also refreshes the broad phase after a change of shape.
        if (reshape || !b.placed || position != b.position || angle != b.angle) {
            b.body->SetTransform(position, angle);
            b.position = position;
            b.angle = angle;
            b.placed = true;
        }
        w.version = version;
        w.stale = false;
    }

    // Makes the slot's fixtures match the collider's usable pieces at this scale. When the number
    // of pieces and the kind of each are unchanged, the shapes are overwritten; otherwise all
    // fixtures are replaced, which ends their touches and lets new ones begin in a later step. A
    // circle with a new radius keeps its touches, while a polygon going from two pieces to three
    // does not.
    void Rebuild(Body& b, Slot& s, Vector2 scale) {
        std::vector<ConvexShape> pieces;
        s.collider->AppendConvexPieces(scale, pieces);
        std::erase_if(pieces, [](const ConvexShape& p) { return !Usable(p); });
        const bool trigger = s.collider->isTrigger();
        bool sameLayout = pieces.size() == s.fixtures.size();
        for (std::size_t i = 0; sameLayout && i < pieces.size(); ++i) {
            sameLayout = s.fixtures[i]->GetType() == TypeOf(pieces[i]);
        }
        if (sameLayout) {
            // Changing the shapes in place keeps the touches going (a resize is no new contact).
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                WriteShape(*s.fixtures[i]->GetShape(), pieces[i]);
                s.fixtures[i]->SetSensor(trigger);
            }
            // Box2D does not notice shapes edited in place, so the mass has to be worked out again
            // here.
            b.body->ResetMassData();
            return;
        }
        for (b2Fixture* f : s.fixtures)
            b.body->DestroyFixture(f);
        s.fixtures.clear();
        for (const ConvexShape& piece : pieces)
            s.fixtures.push_back(CreateFixture(b, s, piece, trigger));
    }

    b2Fixture* CreateFixture(Body& b, Slot& s, const ConvexShape& piece, bool trigger) {
        // Box2D clones the shape it is given, so these locals need to last only until
        // CreateFixture returns.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape& shape = piece.kind == ConvexShape::Kind::Circle ? static_cast<b2Shape&>(circle) : polygon;
        WriteShape(shape, piece);
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.friction = 0.4f;
        def.isSensor = trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        return b.body->CreateFixture(&def);
    }

    // --- the physics world back into transforms ---

    void WriteBack() {
        bool movedParents = false;
        for (auto& entry : bodies) {
            Body& b = *entry.second;
            if (b.rigidbody == nullptr || b.body->GetType() == b2_staticBody) continue;
            const b2Vec2 position = b.body->GetPosition();
            const float angle = b.body->GetAngle();
            // Writing an unmoved body would count as a transform change and cost the next sync a
            // pass for nothing.
            if (position == b.position && angle == b.angle) continue;
            Transform& t = b.object->transform();
            // Box2D knows only x and y, so z is carried over from the transform, as the turns
            // about x and y are below.
            t.SetPosition({position.x, position.y, t.position().z});
            if (angle != b.angle) {
                const Vector3 e = t.eulerAngles();
                t.SetEulerAngles({e.x, e.y, angle * Mathf::Rad2Deg});
            }
            b.position = position;
            b.angle = angle;
            // Marks the transform as read at its new version; without this the next pass would
            // read back the values just written.
            watches[b.watch].version = t.worldVersion();
            movedParents = movedParents || t.childCount() > 0;
        }
        // Colliders below a moved body moved too, and are read again by the next query.
        if (!movedParents) syncedAt = world.transformChangeCount();
    }

    // One frame of physics. With zero seconds nothing is stepped or written back, but transforms
    // are still synced and queued events, such as the ends caused by removals, are still
    // delivered.
    void Step(float seconds) {
        Sync();
        if (seconds > 0.0f) {
            // The lower limits here and in the clamp keep the division and the range valid when a
            // setting is zero or negative.
            const float maxStep = std::max(settings.maxStepSeconds, 1e-4f);
            const int steps = std::clamp(static_cast<int>(std::ceil(seconds / maxStep)), 1,
                                         std::max(settings.maxStepsPerFrame, 1));
            // Equal steps that always cover the whole time. For 0.05 s and a longest step of 0.02,
            // ceil(2.5) gives 3 steps of about 0.0167. With a cap of 2 steps they grow to 0.025
            // each, longer than the setting, and no time is dropped.
            const float h = seconds / static_cast<float>(steps);
            for (int i = 0; i < steps; ++i)
                b2.Step(h, settings.velocityIterations, settings.positionIterations);
            WriteBack();
        }
        Dispatch();
    }

    // --- contacts ---

    void BeginContact(b2Contact* contact) override { Touched(*contact, true); }
    void EndContact(b2Contact* contact) override { Touched(*contact, false); }

    // Box2D reports pairs of fixtures; this counts them for each pair of colliders and queues one
    // event at the first touch and one at the last. A collider of two pieces that sinks into a box
    // and leaves it counts 1, 2, 1, 0: a begin at the first 1 and an end at 0. Box2D calls this in
    // the middle of a step or of destroying a fixture, when the world must not be changed, so no
    // game code may run from here.
    void Touched(b2Contact& contact, bool begin) {
        const Slot* a = &SlotOf(contact.GetFixtureA());
        const Slot* b = &SlotOf(contact.GetFixtureB());
        // Box2D may name the two fixtures in either order. Putting the collider that joined first
        // in front gives begin and end the same key.
        if (a->order > b->order) std::swap(a, b);
        const PairKey key{a->collider, b->collider};
        if (begin) {
            Touch& t = touching[key];
            if (t.count++ > 0) return;
            t.trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
            t.point = PointOf(contact);
            pending.push_back({true, t.trigger, a->collider, b->collider, t.point});
            return;
        }
        auto it = touching.find(key);
        if (it == touching.end() || --it->second.count > 0) return;
        pending.push_back({false, it->second.trigger, a->collider, b->collider, it->second.point});
        touching.erase(it);
    }

    // Where two colliders touch: the contact points, or for triggers (which have none) the middle
    // of the overlap of their boxes.
    static Vector2 PointOf(b2Contact& contact) {
        const int n = contact.GetManifold()->pointCount;
        if (n > 0) {
            b2WorldManifold m;
            contact.GetWorldManifold(&m);
            b2Vec2 sum{0.0f, 0.0f};
            for (int i = 0; i < n; ++i)
                sum += m.points[i];
            // The average of the points: a box lying flat on the ground touches at two, and the
            // spot midway between them is reported.
            return FromB2(sum) * (1.0f / static_cast<float>(n));
        }
        b2AABB boxes[2];
        const b2Fixture* fixtures[2] = {contact.GetFixtureA(), contact.GetFixtureB()};
        for (int i = 0; i < 2; ++i)
            fixtures[i]->GetShape()->ComputeAABB(&boxes[i], fixtures[i]->GetBody()->GetTransform(), 0);
        // Along one axis, boxes from 0 to 2 and from 1 to 4 overlap from 1 to 2, so the middle is
        // 1.5.
        const b2Vec2 lo = b2Max(boxes[0].lowerBound, boxes[1].lowerBound);
        const b2Vec2 hi = b2Min(boxes[0].upperBound, boxes[1].upperBound);
        return FromB2(0.5f * (lo + hi));
    }

    // Game code runs here and may add, remove, destroy or deactivate anything; removals queue the
    // ends of their touches, which this loop delivers too.
    void Dispatch() {
        while (!pending.empty()) {
            // Hooks can add to `pending` while they run, which could move its items under the
            // loop, so the events are taken out first. Newly queued ones go into the next round.
            std::vector<Event> batch;
            batch.swap(pending);
            for (const Event& e : batch) {
                Deliver(e, e.a, e.b);
                Deliver(e, e.b, e.a);
            }
        }
    }

    static void Deliver(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        Collider2D* me = self.Get();
        // A side that was destroyed or deactivated hears nothing. The other side is still told,
        // with an empty object reference if this one is gone.
        if (me == nullptr || !me->sceneObject().activeInHierarchy()) return;
        Collider2D* them = other.Get();
        const Contact2D contact{them != nullptr ? Ref<SceneObject>(them->sceneObject()) : Ref<SceneObject>(),
                                Ref<Component>(other), e.point};
        const ContactHook hook = kContactHooks[e.trigger ? 1 : 0][e.begin ? 1 : 0];
        for (Behaviour* b : me->sceneObject().GetComponents<Behaviour>()) {
            // Asked afresh for each behaviour, because the hook just run may have destroyed or
            // disabled the next one.
            if (b->IsAlive() && b->isActiveAndEnabled()) (b->*hook)(contact);
        }
    }

    // --- queries ---

    // The colliders containing a point, nearest the camera first.
    std::vector<Slot*> SlotsAt(Vector2 point) {
        Sync();
        std::vector<Slot*> found;
        const b2Vec2 p = ToB2(point);
        // The broad phase offers fixtures whose boxes come near the point, and TestPoint decides.
        // The search in `found` comes first, so a collider with several pieces at the point is
        // listed once.
        QueryAdapter query([&](b2Fixture* f) {
            Slot* s = &SlotOf(f);
            if (std::find(found.begin(), found.end(), s) == found.end() && f->TestPoint(p))
                found.push_back(s);
            return true;
        });
        b2AABB box;
        box.lowerBound = p - b2Vec2(kQueryMargin, kQueryMargin);
        box.upperBound = p + b2Vec2(kQueryMargin, kQueryMargin);
        b2.QueryAABB(&query, box);
        SortByDepth(found);
        return found;
    }

    // Lowest z first, then the collider that joined first, so that equal depths give the same
    // order on each call. The depths are read once beforehand, which spares the sort a transform
    // lookup in every comparison.
    static void SortByDepth(std::vector<Slot*>& list) {
        std::vector<std::pair<float, Slot*>> keyed;
        keyed.reserve(list.size());
        for (Slot* s : list)
            keyed.emplace_back(s->collider->transform().position().z, s);
        std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
            return x.first != y.first ? x.first < y.first : x.second->order < y.second->order;
        });
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = keyed[i].second;
    }

    // Goes straight to the slot's own fixtures without the broad phase. It does not sync, so its
    // callers do that first.
    static bool Contains(const Slot& s, Vector2 point) {
        const b2Vec2 p = ToB2(point);
        return std::any_of(s.fixtures.begin(), s.fixtures.end(),
                           [&](const b2Fixture* f) { return f->TestPoint(p); });
    }

    // Colliders that hold the origin come first, at distance 0, with a normal facing back along
    // the cast. The others follow in the order the ray enters them, ties going to the one that
    // joined first. A direction of zero or a distance of 0 or less gives only the first group,
    // with zero normals.
    std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance) {
        const std::vector<Slot*> inside = SlotsAt(origin);
        const bool moving = direction.sqrMagnitude() > 1e-12f && distance > 0.0f;
        const Vector2 d = direction.normalized();
        std::vector<RaycastHit2D> hits;
        hits.reserve(inside.size());
        for (Slot* s : inside)
            hits.push_back({s->collider, origin, moving ? -d : Vector2::zero(), 0.0f});
        if (!moving) return hits;

        struct Entered {
            Slot* slot;
            float fraction;
            Vector2 point;
            Vector2 normal;
        };
        std::vector<Entered> entered;
        RayAdapter ray([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) {
            Slot* s = &SlotOf(f);
            // The origin may lie in one piece of a collider while the ray goes on to enter
            // another; the collider has already been reported.
            if (std::find(inside.begin(), inside.end(), s) != inside.end()) return 1.0f;
            // Box2D reports fixtures in no fixed order, so for a collider of several pieces the
            // smallest fraction seen is kept.
            auto it =
                std::find_if(entered.begin(), entered.end(), [s](const Entered& x) { return x.slot == s; });
            if (it == entered.end()) {
                entered.push_back({s, fraction, FromB2(p), FromB2(n)});
            } else if (fraction < it->fraction) {
                *it = {s, fraction, FromB2(p), FromB2(n)};
            }
            return 1.0f;  // go on: every collider along the cast
        });
        // An infinite distance would give an infinite end point. Fractions are of this shortened
        // length, which is why the hits below multiply by it: 0.25 of a cast of 10 lies 2.5 away.
        const float length = std::min(distance, kMaxCastLength);
        b2.RayCast(&ray, ToB2(origin), ToB2(origin + d * length));
        std::stable_sort(entered.begin(), entered.end(), [](const Entered& x, const Entered& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction : x.slot->order < y.slot->order;
        });
        for (const Entered& x : entered)
            hits.push_back({x.slot->collider, x.point, x.normal, x.fraction * length});
        return hits;
    }

    // Treats each collider as a flat shape in the plane at its object's z. The ray crosses that
    // plane at t = (z − o.z) / d.z, and as `d` has length 1, t is the distance: from z −10
    // straight along +z, a collider at z 0 has t = 10. The smallest t from 0 to maxDistance wins.
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) {
        const Vector3 d = ray.direction.normalized();
        if (std::fabs(d.z) < 1e-6f) return std::nullopt;  // along the planes: meets none of them
        const Vector3 o = ray.origin;
        std::vector<Slot*> candidates;
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) {
            // Straight along z, as camera rays are: every plane is met above the same point.
            candidates = SlotsAt(o.xy());
        } else {
            Sync();
            // A slanted ray crosses each plane at a different x and y, so one point query will not
            // do and every collider is tested. `slots` has no fixed order; the sort afterwards
            // makes ties come out the same each time.
            for (const auto& [collider, slot] : slots) {
                const float t = (collider->transform().position().z - o.z) / d.z;
                if (Contains(*slot, (o + d * t).xy())) candidates.push_back(slot);
            }
            SortByDepth(candidates);
        }
        std::optional<RaycastHit> best;
        for (Slot* s : candidates) {
            const float t = (s->collider->transform().position().z - o.z) / d.z;
            // A negative t lies behind the origin. At equal distance the earlier candidate is
            // kept.
            if (t < 0.0f || t > maxDistance || (best && t >= best->distance)) continue;
            best = RaycastHit{s->collider, o + d * t, t};
        }
        return best;
    }

    Bounds BoundsOf(const Collider2D& c) {
        Sync();
        const Slot* s = Find(c);
        const Transform& t = c.transform();
        // The collider takes no part in physics at the moment.
        if (s == nullptr) return Bounds(t.position(), Vector3::zero());
        const float z = t.position().z;
        // Attached, but none of its pieces was usable: an empty box at the shape's own centre,
        // offset included.
        if (s->fixtures.empty()) return Bounds(t.TransformPoint(c.offset()), Vector3::zero());
        // The corners start inside out, so that the first piece sets both of them.
        b2Vec2 lo{b2_maxFloat, b2_maxFloat};
        b2Vec2 hi{-b2_maxFloat, -b2_maxFloat};
        for (const b2Fixture* f : s->fixtures) {
            const b2Transform& xf = f->GetBody()->GetTransform();
            if (f->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
                const b2Vec2 centre = b2Mul(xf, circle->m_p);
                const b2Vec2 r{circle->m_radius, circle->m_radius};
                lo = b2Min(lo, centre - r);
                hi = b2Max(hi, centre + r);
                continue;
            }
            // The polygon's own points, without the skin Box2D keeps around it.
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            for (int i = 0; i < polygon->m_count; ++i) {
                const b2Vec2 v = b2Mul(xf, polygon->m_vertices[i]);
                lo = b2Min(lo, v);
                hi = b2Max(hi, v);
            }
        }
        return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    }
};

// Hooks the simulation into the frame, gives pointer events a way to find the object under a
// point, registers the component types and then takes in what the scene already holds. Colliders
// join only if they are active and enabled; rigid bodies join either way.
Physics2D::Physics2D(World& world, Physics2DSettings settings)
    : impl_(std::make_unique<Impl>(world, settings)) {
    impl_->step =
        world.frameSteps().simulatePhysics.Fill([this, &world] { Simulate(world.time().deltaTime()); });
    world.pointerEvents().SetPicker([this](Vector2 point) -> SceneObject* {
        Collider2D* c = OverlapPoint(point);
        return c != nullptr ? &c->sceneObject() : nullptr;
    });
    auto& types = world.componentTypes();
    types.Register<BoxCollider2D>();
    types.Register<CircleCollider2D>();
    types.Register<PolygonCollider2D>();
    types.Register<Rigidbody2D>();
    // Colliders enabled before the module was installed join now.
    for (Collider2D* c : world.FindObjectsOfType<Collider2D>()) {
        if (c->isActiveAndEnabled()) impl_->Attach(*c);
    }
    for (Rigidbody2D* rb : world.FindObjectsOfType<Rigidbody2D>())
        impl_->Attach(*rb);
}

Physics2D::~Physics2D() {
    // The picker holds `this`, so it has to be taken back before this object is gone.
    impl_->world.pointerEvents().SetPicker({});
}

// A canceled release lands outside every target: the queries of its frame find nothing.
bool Physics2D::PointerCanceled() const {
    return impl_->world.input().pointerCanceled();
}

// Of several colliders at the point, the one with the lowest z answers, then the one that joined
// first.
Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    if (PointerCanceled()) return nullptr;
    const auto found = impl_->SlotsAt(point);
    return found.empty() ? nullptr : found.front()->collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    if (PointerCanceled()) return out;
    for (const Impl::Slot* s : impl_->SlotsAt(point))
        out.push_back(s->collider);
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    if (PointerCanceled()) return {};
    return impl_->Cast(origin, direction, distance);
}

std::optional<RaycastHit> Physics2D::Raycast(const Ray& ray, float maxDistance) {
    if (PointerCanceled()) return std::nullopt;
    return impl_->Cast(ray, maxDistance);
}

void Physics2D::SyncTransforms() {
    impl_->Sync();
}

void Physics2D::Simulate(float seconds) {
    impl_->Step(seconds);
}

Vector2 Physics2D::gravity() const {
    return FromB2(impl_->b2.GetGravity());
}

void Physics2D::SetGravity(Vector2 gravity) {
    impl_->b2.SetGravity(ToB2(gravity));
}

std::size_t Physics2D::colliderCount() const {
    return impl_->slots.size();
}

void Physics2D::Attach(Collider2D& collider) {
    impl_->Attach(collider);
}

void Physics2D::Detach(Collider2D& collider) {
    impl_->Detach(collider);
}

void Physics2D::Reshape(Collider2D& collider) {
    impl_->Reshape(collider);
}

Bounds Physics2D::BoundsOf(const Collider2D& collider) {
    return impl_->BoundsOf(collider);
}

// This and BoundsOf do not ask PointerCanceled, so they answer in such a frame as in others.
bool Physics2D::Contains(const Collider2D& collider, Vector2 point) {
    impl_->Sync();
    const Impl::Slot* s = impl_->Find(collider);
    return s != nullptr && Impl::Contains(*s, point);
}

void Physics2D::Attach(Rigidbody2D& body) {
    impl_->Attach(body);
}

void Physics2D::Detach(Rigidbody2D& body) {
    impl_->Detach(body);
}

// Does nothing for a further Rigidbody2D on the same object, which the body never took on. Speeds
// are not sent from here; ApplyMotion does that.
void Physics2D::RigidbodyChanged(Rigidbody2D& body) {
    if (Impl::Body* b = impl_->Find(body.sceneObject()); b != nullptr && b->rigidbody == &body)
        impl_->ApplyRigidbody(*b);
}

void Physics2D::ApplyMotion(Rigidbody2D& body) {
    if (Impl::Body* b = impl_->Find(body.sceneObject()); b != nullptr && b->rigidbody == &body)
        impl_->ApplyMotion(*b);
}

// The simulated speed while this component drives a body, otherwise the value stored in the
// component.
Vector2 Physics2D::VelocityOf(const Rigidbody2D& body) {
    const Impl::Body* b = impl_->Find(body.sceneObject());
    return b != nullptr && b->rigidbody == &body ? FromB2(b->body->GetLinearVelocity()) : body.velocity_;
}

// Follows the same rule as VelocityOf, turned back into degrees per second to match the stored
// field.
float Physics2D::AngularVelocityOf(const Rigidbody2D& body) {
    const Impl::Body* b = impl_->Find(body.sceneObject());
    return b != nullptr && b->rigidbody == &body ? b->body->GetAngularVelocity() * Mathf::Rad2Deg
                                                 : body.angularVelocity_;
}

}  // namespace platform
