/*
 * Turns a parsed scene or template document into live objects in two phases, in steps that a
 * caller can spread over frames. Advance first pops object records from a stack, creating each
 * object or template clone with its components, noting ids and roots and pushing its children;
 * component fields are only queued. Once the stack is empty it works through that queue, with the
 * builder itself acting as the FieldReader that resolves references and loads resources. The queue
 * must come second, since a reference may name an object that stands later in the file. Faults are
 * logged with their place, and building goes on.
 */
#include "platform/scene/SceneBuilder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Cloner.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/Resources.h"

namespace platform {
namespace {

using Keys = std::span<const std::string_view>;

// The keys each kind of record in a file may have; anything else is reported, as it is most
// likely a misspelt key whose value would otherwise be lost without a word.
constexpr std::string_view kObjectKeys[] = {"name",      "id",         "active",  "tag",
                                            "transform", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template",  "id",         "name",      "active",  "tag",
                                              "transform", "components", "overrides", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
// An override has no "id" and no "children": it changes an object the template already has and
// adds none. To refer to a component inside an instance, give the id in the override's component
// entry.
constexpr std::string_view kOverrideKeys[] = {"path", "name", "active", "tag", "transform", "components"};
constexpr std::string_view kOverrideComponentKeys[] = {"type", "index", "id", "enabled", "fields"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view kRefKeys[] = {"ref", "path", "template"};

std::string KeyList(Keys keys) {
    std::string out;
    for (std::string_view k : keys)
        out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

bool IsKey(Keys keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Ids are compared as text, so the number 7 and the text "7" are the same id. Fractions, booleans
// and other kinds give none.
std::optional<std::string> IdText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return std::nullopt;
}

// The object itself, or the object a component sits on; null for anything that is neither.
SceneObject* ObjectOf(Object& o) {
    if (auto* so = dynamic_cast<SceneObject*>(&o)) return so;
    if (auto* c = dynamic_cast<Component*>(&o)) return &c->sceneObject();
    return nullptr;
}

std::string Describe(Object& o) {
    if (auto* c = dynamic_cast<Component*>(&o)) return ToString(*c) + " on " + c->sceneObject().Path();
    SceneObject* so = ObjectOf(o);
    return so != nullptr ? "the object " + so->Path() : "the target";
}

// The object or component that a reference to `base` means for a field of `kind`: the base
// itself, its object, or the first component of that class on the object.
Object* Match(Object& base, const ObjectKind& kind) {
    // The order matters: an exact match wins, then the object, then its components in order. So a
    // reference to one component can also fill a field of another component class, through the
    // object they share.
    if (kind.matches(base)) return &base;
    SceneObject* o = ObjectOf(base);
    if (o == nullptr) return nullptr;
    if (kind.matches(*o)) return o;
    for (const auto& c : o->components()) {
        if (kind.matches(*c)) return c.get();
    }
    return nullptr;
}

// Where in the file a fault is, made into text only when there is something to report: building
// thousands of objects should not spell out thousands of paths.
class Place {
  public:
    Place(const SceneObject& object) : object_(&object) {}  // NOLINT: objects name their place
    Place(const Transform* parent, std::string_view name) : parent_(parent), name_(name) {}
    Place(const Component& component, std::string_view field, std::string inner)
        : component_(&component), name_(field), inner_(std::move(inner)) {}

    std::string Text() const {
        if (component_ != nullptr) {
            // An inner place that starts with an index follows the field name directly, as in
            // "points[2]"; a member name gets a dot first, as in "points.x".
            const std::string inner = inner_.empty() || inner_.starts_with('[') ? inner_ : "." + inner_;
            return component_->sceneObject().Path() + ": " + std::string(component_->type().name()) + "." +
                   std::string(name_) + inner;
        }
        if (object_ != nullptr) return object_->Path();
        return parent_ != nullptr ? parent_->sceneObject().Path() + "/" + std::string(name_)
                                  : std::string(name_);
    }

  private:
    const SceneObject* object_ = nullptr;
    const Transform* parent_ = nullptr;
    const Component* component_ = nullptr;
    // Only a view: the text it was made from must outlive the Place. Callers therefore use a Place
    // while the name they passed is still in scope and unchanged.
    std::string_view name_;
    std::string inner_;
};

// An empty path means the starting object itself, which is how an override without "path" reaches
// the root of its instance.
SceneObject* Below(SceneObject& from, std::string_view path) {
    if (path.empty()) return &from;
    Transform* t = from.transform().Find(path);
    return t != nullptr ? &t->sceneObject() : nullptr;
}

}  // namespace

class SceneBuilder::Impl final : public FieldReader {
  public:
    Impl(World& world, Resources& resources, Scene& into, std::shared_ptr<const SceneDocument> doc)
        : world_(world), resources_(resources), scene_(into), doc_(std::move(doc)) {
        // The stack gives back the last entry first, so the top records go in reversed and are
        // built in file order. A document that failed to load has no top nodes, which leaves the
        // builder done from the start.
        const auto top = doc_->topNodes();
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            stack_.push_back({*it, nullptr});
    }

    // Each step is one object record or one component's fields, however large: a template instance
    // with hundreds of objects still costs one step. A budget of 0 does no work and only tells
    // whether the build is finished.
    bool Advance(std::size_t budget) {
        while (budget > 0 && !stack_.empty()) {
            const Pending p = stack_.back();
            stack_.pop_back();
            CreateNode(*p.node, p.parent);
            ++done_;
            --budget;
        }
        // No field may be read while records are waiting, or references to objects not yet made
        // would be reported as missing. Budget left over from the first phase is spent on the
        // second in the same call.
        if (!stack_.empty()) return false;
        while (budget > 0 && nextJob_ < jobs_.size()) {
            ApplyFields(jobs_[nextJob_++]);
            ++done_;
            --budget;
        }
        return done();
    }

    bool done() const { return stack_.empty() && nextJob_ == jobs_.size(); }

    // An estimate, since the document counts each component and override while the builder counts
    // objects and queued field records. With 10 units and 4 steps done it gives 0.4. If 12 steps
    // are done against 10 units, the total becomes 13 and the result 0.92. The cap of 0.99 keeps 1
    // for a finished build.
    float fraction() const {
        if (done()) return 1.0f;
        const std::size_t total = std::max<std::size_t>(doc_->workUnits(), done_ + 1);
        return std::min(0.99f, static_cast<float>(done_) / static_cast<float>(total));
    }

    // Objects destroyed since they were built are left out, so the list can be shorter than the
    // top of the file.
    std::vector<SceneObject*> roots() const {
        std::vector<SceneObject*> out;
        for (const auto& r : roots_) {
            if (SceneObject* o = r.Get()) out.push_back(o);
        }
        return out;
    }

    // FieldReader: the file's side of reading field values.
    void Error(std::string_view problem) override {
        // Works only while ApplyFields is reading a field, because FieldPlace dereferences the
        // owner set there. The same holds for the other reader callbacks that report through it.
        Report(FieldPlace(), std::string(problem) + "; the value is left as it was");
    }

    // Finds the starting object through "ref" or "template", then follows "path" from it, then
    // picks the part that fits the field. With {"ref": "hero", "path": "Arm/Hand"} the path starts
    // at the hero's object; without a base it starts at the top objects of the file. A null value
    // is a valid empty reference and gives no error, while the other null results are reported.
    Object* ResolveRef(const Json& value, const ObjectKind& kind) override {
        if (value.is_null()) return nullptr;
        if (!value.is_object()) {
            Error(
                "expected a reference ({\"ref\": id}, {\"path\": \"A/B\"} or {\"template\": \"Path\"}) or "
                "null, got " +
                fieldjson::Describe(value));
            return nullptr;
        }
        // Unlike in other records, an unknown key rejects the whole reference: with a misspelt key
        // the rest might point at the wrong object.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!IsKey(kRefKeys, it.key())) {
                Error("unknown key \"" + it.key() + "\" in a reference; the keys are " + KeyList(kRefKeys));
                return nullptr;
            }
        }
        Object* base = nullptr;
        if (!RefBase(value, base)) return nullptr;
        if (auto p = value.find("path"); p != value.end()) {
            if (!p->is_string()) {
                Error("\"path\" of a reference should be a text like \"Parent/Child\"");
                return nullptr;
            }
            const std::string& path = p->get_ref<const std::string&>();
            SceneObject* from = base != nullptr ? ObjectOf(*base) : nullptr;
            SceneObject* at = from != nullptr ? Below(*from, path) : FromRoots(path);
            if (at == nullptr) {
                Error("no object at the path \"" + path + "\"" +
                      (from != nullptr ? " below " + from->Path() : ""));
                return nullptr;
            }
            base = at;
        }
        // RefBase succeeds without setting a base when neither key is given, so a record such as
        // {} is caught here.
        if (base == nullptr) {
            Error("a reference needs \"ref\", \"path\" or \"template\"");
            return nullptr;
        }
        Object* match = Match(*base, kind);
        if (match == nullptr) Error(Describe(*base) + " has no " + detail::ShortTypeName(*kind.type));
        return match;
    }

    // The checks run from the path to the loader to the file, so that the error line names the
    // first obstacle. Each failed check ends in the null result at the bottom.
    std::shared_ptr<void> LoadResource(std::type_index kind, std::string_view path) override {
        const std::string p(path);
        if (!Resources::IsSafePath(path)) {
            Error("the resource path \"" + p + "\" leaves the resource folder; use a path inside it");
        } else if (!resources_.HasLoader(kind)) {
            Error("no module reads this kind of resource (" + p + "); install the module that reads it");
        } else if (resources_.LocateOfKind(kind, path).empty()) {
            Error("resource \"" + p +
                  "\" not found in the resource folder (give its path there, without the extension)");
        } else {
            return resources_.LoadOfKind(kind, path, false);
        }
        return nullptr;
    }

    std::shared_ptr<Object> LoadTemplatePart(std::string_view path, const ObjectKind& kind) override {
        std::shared_ptr<Template> tmpl = TemplateAt(std::string(path), FieldPlace());
        if (!tmpl) return nullptr;
        SceneObject& root = *tmpl->root();
        Object* part = kind.matches(root) ? &root : nullptr;
        for (const auto& c : root.components()) {
            // The root object is preferred, then the first fitting component; once a part is
            // found, later ones no longer replace it.
            if (part == nullptr && kind.matches(*c)) part = c.get();
        }
        if (part == nullptr) {
            Error("template \"" + std::string(path) + "\" has no " + detail::ShortTypeName(*kind.type) +
                  " on its root");
            return nullptr;
        }
        // Points at the part but shares ownership of the template, so holding the part keeps the
        // whole template alive.
        return std::shared_ptr<Object>(tmpl, part);
    }

  private:
    // Both pointers are borrowed: the node belongs to the document that doc_ holds, the parent to
    // the scene.
    struct Pending {
        const Json* node;
        Transform* parent;
    };
    // The component is held by a Ref because frames may pass before its fields are read, and it
    // may be destroyed in the meantime.
    struct FieldJob {
        Ref<Component> component;
        const Json* fields;
    };

    void Report(const Place& where, const std::string& problem) const {
        world_.log().EngineError(doc_->label() + ": " + where.Text() + ": " + problem);
    }

    Place FieldPlace() const { return Place(*fieldOwner_, fieldName_, Where()); }

    // Only reports: the known keys of the record are still used.
    void CheckKeys(const Json& record, Keys keys, const Place& where, const char* what) const {
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (IsKey(keys, it.key())) continue;
            Report(where, "unknown key \"" + it.key() + "\" in " + what + "; the keys are " + KeyList(keys));
        }
    }

    // A structural value of a record; a value of the wrong kind is reported and ignored.
    template <class V>
    bool Get(const Json& record, const char* key, V& out, const Place& where, const char* expected) const {
        // A missing key and a value of the wrong kind both return false, but only the second is
        // reported. Callers can therefore keep their default or skip the setter on false.
        auto it = record.find(key);
        if (it == record.end()) return false;
        if (fieldjson::Read(*it, out)) return true;
        Report(where,
               "\"" + std::string(key) + "\" should be " + expected + ", not " + fieldjson::Describe(*it));
        return false;
    }

    // Makes one object and leaves its children on the stack, so nesting in the file does not
    // deepen the call stack. The object must exist before its children are pushed, as they carry a
    // pointer to its transform.
    void CreateNode(const Json& node, Transform* parent) {
        if (!node.is_object()) {
            // A broken entry has no name to show, so the message reads like "Map/?".
            Report(Place(parent, "?"),
                   "an object entry is " + fieldjson::Describe(node) + ", not a record; it is left out");
            return;
        }
        if (node.contains("template")) return CreateInstance(node, parent);
        std::string name = "Object";
        Get(node, "name", name, Place(parent, name), "a text");
        SceneObject& o = scene_.CreateObject(name, parent);
        CheckKeys(node, kObjectKeys, o, "an object");
        // The name was already given at creation and is not read a second time.
        ApplyObjectKeys(o, node, false);
        RegisterId(node, o, o);
        AddComponents(o, node);
        PushChildren(node, o);
        if (parent == nullptr) roots_.emplace_back(o);
    }

    // Clones a template's root under the parent and lays the record's own keys, components and
    // overrides over the copy. Without a usable template it returns before pushing the children,
    // so everything below this record is left out too.
    void CreateInstance(const Json& node, Transform* parent) {
        std::string path;
        std::string name = "(instance)";
        Get(node, "name", name, Place(parent, name), "a text");
        const Place label(parent, name);
        if (!Get(node, "template", path, label, "a resource path")) return;
        std::shared_ptr<Template> tmpl = TemplateAt(path, label);
        if (!tmpl) return;
        SceneObject& o = Cloner::Clone(scene_, *tmpl->root(), parent);
        // The instance starts with the template's name; a "name" in the record replaces it in
        // ApplyObjectKeys.
        o.SetName(tmpl->name());
        CheckKeys(node, kInstanceKeys, o, "a template instance");
        // Overrides name their objects as the template does, so they are found before any renaming.
        const auto overrides = FindOverrideTargets(o, node);
        ApplyObjectKeys(o, node, true);
        RegisterId(node, o, o);
        AddComponents(o, node);
        for (const Override& ov : overrides) {
            if (SceneObject* target = ov.target.Get()) {
                ApplyOverride(*target, *ov.record);
            } else {
                Report(o, "the override path \"" + ov.path + "\" names no object in template " + path +
                              "; the override is left out");
            }
        }
        PushChildren(node, o);
        if (parent == nullptr) roots_.emplace_back(o);
    }

    // A target found ahead of time, paired with its record. The record pointer leads into the
    // document, and the path is kept for the error line.
    struct Override {
        Ref<SceneObject> target;  // none when the path names nothing
        const Json* record;
        std::string path;
    };

    // Looks up all the paths before anything is changed. If the first override renames Arm to
    // Claw, a second one with the path "Arm/Hand" still reaches its hand. An unknown path stays in
    // the list without a target and is reported when the overrides are applied.
    std::vector<Override> FindOverrideTargets(SceneObject& instance, const Json& node) const {
        std::vector<Override> out;
        auto list = node.find("overrides");
        if (list == node.end()) return out;
        if (!list->is_array()) {
            Report(instance, "\"overrides\" should be a list of records");
            return out;
        }
        for (const Json& entry : *list) {
            if (!entry.is_object()) {
                Report(instance,
                       "an override is " + fieldjson::Describe(entry) + ", not a record; it is left out");
                continue;
            }
            std::string path;
            Get(entry, "path", path, instance, "a text like \"Child/Grandchild\"");
            out.push_back({Ref<SceneObject>(Below(instance, path)), &entry, path});
        }
        return out;
    }

    // Only the keys present in the record change the target; what it leaves out stays as the
    // template has it.
    void ApplyOverride(SceneObject& target, const Json& record) {
        CheckKeys(record, kOverrideKeys, target, "an override");
        ApplyObjectKeys(target, record, true);
        auto list = record.find("components");
        if (list == record.end()) return;
        if (!list->is_array()) return Report(target, "\"components\" of an override should be a list");
        for (const Json& entry : *list)
            OverrideComponent(target, entry);
    }

    // Chooses an existing component by class and position and never adds one. Once found, it goes
    // through the same set-up as a new component.
    void OverrideComponent(SceneObject& target, const Json& entry) {
        std::string typeName;
        if (!entry.is_object() || !Get(entry, "type", typeName, target, "a class name")) {
            return Report(target, "a component override needs a record with \"type\"; it is left out");
        }
        const ComponentType* type = world_.componentTypes().Find(typeName);
        if (type == nullptr) return UnknownType(target, typeName);
        long long index = 0;
        Get(entry, "index", index, target, "a whole number");
        long long seen = 0;
        for (const auto& c : target.components()) {
            // The count rises only for components of the class or one derived from it, as the
            // first test skips the others before seen++ runs. With Light, Door, Light and the
            // index 1, the first Light makes seen 1, Door is passed over, and the second Light is
            // taken. Without "index" the first one is.
            if (!c->type().IsA(*type) || seen++ != index) continue;
            CheckKeys(entry, kOverrideComponentKeys, target, "a component override");
            return SetUpComponent(*c, entry);
        }
        Report(target, "no " + typeName + (index > 0 ? " number " + std::to_string(index) : "") +
                           " to override on this object; the override is left out");
    }

    // Shared by new objects, instances and overrides. Each setter runs only when its key was read,
    // so an absent or unusable value leaves the object as it was.
    void ApplyObjectKeys(SceneObject& o, const Json& record, bool withName) {
        std::string text;
        if (withName && Get(record, "name", text, o, "a text")) o.SetName(text);
        bool active = true;
        if (Get(record, "active", active, o, "true or false")) o.SetActive(active);
        if (Get(record, "tag", text, o, "a text")) o.SetTag(text);
        auto t = record.find("transform");
        if (t == record.end()) return;
        if (!t->is_object())
            return Report(o, "\"transform\" should be a record with position, rotation, scale");
        CheckKeys(*t, kTransformKeys, o, "a transform");
        Vector3 v;
        if (Get(*t, "position", v, o, "[x, y, z]")) o.transform().SetLocalPosition(v);
        if (Get(*t, "rotation", v, o, "Euler degrees [x, y, z]")) o.transform().SetLocalEulerAngles(v);
        if (Get(*t, "scale", v, o, "[x, y, z]")) o.transform().SetLocalScale(v);
    }

    // Objects and components share one set of ids, so a component may not reuse the id of an
    // object. The first holder keeps the id, and later ones are built without it.
    void RegisterId(const Json& record, Object& target, const Place& where) {
        auto it = record.find("id");
        if (it == record.end()) return;
        const auto id = IdText(*it);
        if (!id) return Report(where, "\"id\" should be a text or a whole number");
        if (ids_.contains(*id)) {
            return Report(where, "the id \"" + *id + "\" is used twice in the file; the first one stands");
        }
        ids_.emplace(*id, Ref<Object>(&target));
    }

    void AddComponents(SceneObject& o, const Json& node) {
        auto list = node.find("components");
        if (list == node.end()) return;
        if (!list->is_array()) return Report(o, "\"components\" should be a list of records");
        for (const Json& entry : *list)
            AddComponent(o, entry);
    }

    void UnknownType(SceneObject& o, const std::string& typeName) const {
        Report(o, "unknown component type \"" + typeName +
                      "\"; register the class with componentTypes().Register<" + typeName +
                      ">() or remove it from the file");
    }

    void AddComponent(SceneObject& o, const Json& entry) {
        std::string typeName;
        if (!entry.is_object() || !Get(entry, "type", typeName, o, "a class name")) {
            return Report(o, "a component entry needs a record with \"type\"; it is left out");
        }
        const ComponentType* type = world_.componentTypes().Find(typeName);
        if (type == nullptr) return UnknownType(o, typeName);
        // Every object already has a transform, and its values come from the "transform" record
        // instead.
        if (type->IsA(Transform::StaticType())) {
            return Report(o, "the transform is no component entry; give it as the object's \"transform\"");
        }
        if (type->IsAbstract()) return Report(o, typeName + " is abstract; use one of its concrete classes");
        CheckKeys(entry, kComponentKeys, o, "a component");
        // Adding may yield no component; its set-up is then skipped, and neither its id nor its
        // fields are taken up.
        if (Component* made = o.AddComponent(*type)) SetUpComponent(*made, entry);
    }

    // Common to new and overridden components. The enabled state and id are handled at once, but
    // the fields are queued, because their references need every object of the file to exist.
    void SetUpComponent(Component& c, const Json& entry) {
        SceneObject& o = c.sceneObject();
        bool enabled = true;
        if (Get(entry, "enabled", enabled, o, "true or false")) {
            // Only a Behaviour has an enabled state. For other components the key is reported and
            // the rest of the entry is still applied.
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                b->SetEnabled(enabled);
            } else {
                Report(o, std::string(c.type().name()) + " cannot be switched off; leave out \"enabled\"");
            }
        }
        RegisterId(entry, c, o);
        auto fields = entry.find("fields");
        if (fields == entry.end()) return;
        if (!fields->is_object())
            return Report(o, std::string(c.type().name()) + ": \"fields\" should be a record");
        // Jobs run in the order they were queued, so when two entries set the same field of one
        // component, the later entry wins.
        jobs_.push_back({Ref<Component>(&c), &*fields});
    }

    void PushChildren(const Json& node, SceneObject& o) {
        auto list = node.find("children");
        if (list == node.end()) return;
        if (!list->is_array()) return Report(o, "\"children\" should be a list of objects");
        // Pushed in reverse so that the first child is popped next. For siblings A and B where A
        // has the child A1, the order is A, A1, B.
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            stack_.push_back({&*it, &o.transform()});
    }

    void ApplyFields(const FieldJob& job) {
        Component* c = job.component.Get();
        // The component was destroyed before its turn; its fields are dropped without an error
        // line, and the job still counts as done.
        if (c == nullptr) return;
        fieldjson::ForEachMember(*job.fields, [&](const std::string& name, const Json& value) {
            const auto found = c->type().FindField(*c, name);
            if (found.field == nullptr) {
                return Report(c->sceneObject(), std::string(c->type().name()) + " has no field \"" + name +
                                                    "\"; check the name against the class's DeclareFields");
            }
            // The reader callbacks take their error place from these two members, so they must be
            // set before Read. The name is only a view of the member's key, valid during this
            // call.
            fieldOwner_ = c;
            fieldName_ = name;
            found.field->access->Read(value, found.object, *this);
        });
        fieldOwner_ = nullptr;
    }

    // The template at a path, or none with an error line (a template whose own file is broken
    // has said so already).
    std::shared_ptr<Template> TemplateAt(const std::string& path, const Place& where) {
        if (!Resources::IsSafePath(path)) {
            Report(where,
                   "the template path \"" + path + "\" leaves the resource folder; use a path inside it");
            return nullptr;
        }
        if (resources_.Locate<Template>(path).empty()) {
            Report(where, "template \"" + path + "\" not found in the resource folder " +
                              resources_.root().string() + " (give its path there, without the extension)");
            return nullptr;
        }
        auto tmpl = std::static_pointer_cast<Template>(resources_.LoadOfKind(typeid(Template), path, false));
        // Nothing is reported here, as the template's own load has already done so.
        if (!tmpl || tmpl->root() == nullptr) return nullptr;
        // Keeps the template alive as long as the builder, since callers go on using raw pointers
        // to its objects.
        keep_.push_back(tmpl);
        return tmpl;
    }

    // Sets the base from "ref" or "template" and returns false only after an error line. With
    // neither key it returns true and leaves the base null, which lets ResolveRef fall back to a
    // path from the top objects.
    bool RefBase(const Json& value, Object*& base) {
        auto ref = value.find("ref");
        auto tmpl = value.find("template");
        if (ref != value.end() && tmpl != value.end()) {
            Error("a reference gives either \"ref\" or \"template\", not both");
            return false;
        }
        if (ref != value.end()) {
            const auto id = IdText(*ref);
            auto it = id ? ids_.find(*id) : ids_.end();
            // An id whose object has since been destroyed is treated like one that was never
            // given.
            if (it == ids_.end() || it->second.Get() == nullptr) {
                Error("no object or component in the file has the id " + fieldjson::Describe(*ref));
                return false;
            }
            base = it->second.Get();
        }
        if (tmpl != value.end()) {
            if (!tmpl->is_string()) {
                Error("\"template\" of a reference should be a resource path");
                return false;
            }
            auto t = TemplateAt(tmpl->get<std::string>(), FieldPlace());
            if (!t) return false;
            base = t->root();
        }
        return true;
    }

    // Splits off the first part of the path and compares it with the names of the top objects:
    // "Map/Door/Lock" finds Map, then looks for "Door/Lock" below it. The first top object of that
    // name decides; if the rest is not below it, the result is null. During the field phase all
    // top objects are known, so their order in the file does not matter here.
    SceneObject* FromRoots(std::string_view path) const {
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (const auto& r : roots_) {
            SceneObject* o = r.Get();
            if (o == nullptr || o->name() != first) continue;
            return Below(*o, slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1));
        }
        return nullptr;
    }

    World& world_;
    Resources& resources_;
    Scene& scene_;
    // Owns the JSON that the stack and the jobs point into, so it must live as long as they do.
    std::shared_ptr<const SceneDocument> doc_;
    std::vector<Pending> stack_;
    std::vector<FieldJob> jobs_;
    // Jobs are stepped through by index and not removed; the build is done when this reaches the
    // size of jobs_.
    std::size_t nextJob_ = 0;
    // Filled during the object phase and read during the field phase, which is why an id may be
    // used before the place in the file that gives it.
    std::map<std::string, Ref<Object>, std::less<>> ids_;
    std::vector<Ref<SceneObject>> roots_;
    std::vector<std::shared_ptr<Template>> keep_;
    // Steps finished in both phases together, used only for the progress estimate.
    std::size_t done_ = 0;
    const Component* fieldOwner_ = nullptr;  // the field being read, for messages
    std::string_view fieldName_;
};

SceneBuilder::SceneBuilder(World& world, Resources& resources, Scene& into,
                           std::shared_ptr<const SceneDocument> document)
    : impl_(std::make_unique<Impl>(world, resources, into, std::move(document))) {}

// Defaulted here because the owning pointer needs the complete Impl to delete it.
SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::Advance(std::size_t budget) {
    return impl_->Advance(budget);
}

void SceneBuilder::BuildAll() {
    // The step size does not affect the result: a call that returns false has used its full
    // budget, so the loop ends once the work runs out.
    while (!impl_->Advance(1024)) {
    }
}

bool SceneBuilder::done() const {
    return impl_->done();
}
float SceneBuilder::fraction() const {
    return impl_->fraction();
}
std::vector<SceneObject*> SceneBuilder::roots() const {
    return impl_->roots();
}

}  // namespace platform
