/*
 * Turns scenes and object trees into JSON text, and replaces files with such text. WriteScene and
 * WriteTemplate each give their roots to a fresh TreeWriter, which lists the tree, runs the fields
 * once to learn what is referred to, numbers those targets and only then builds the nodes. Field
 * values come back into the writer through the FieldWriter methods, which act differently in the
 * two passes. Finish lays the document out as text, and SaveText swaps it in through a temporary
 * file.
 */
#include "platform/scene/SceneWriter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/Resources.h"

namespace platform {
namespace {

constexpr int kFormat = 1;

bool IsScalar(const Json& j) {
    return !j.is_object() && !j.is_array();
}

// Pretty-printing with short lists of numbers and small records on one line, which keeps
// positions, colours and references readable in a file written by hand as well.
void Dump(const Json& j, int indent, std::string& out) {
    // Empty objects and arrays end here as {} or [], so the code below has at least one element.
    if (IsScalar(j) || j.empty()) {
        out += j.dump();
        return;
    }
    bool flat = true;
    for (const Json& e : j)
        flat = flat && IsScalar(e);
    // One nested object or array, even an empty one, rules out the single line. The limit of 80
    // counts the line alone, without indentation or key: [1.0, 2.0, 3.0] is 15 characters and
    // stays whole.
    if (flat) {
        std::string line = j.is_object() ? "{" : "[";
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it != j.begin()) line += ", ";
            // The key goes through Json so that quotes and control characters in it are escaped.
            if (j.is_object()) line += Json(it.key()).dump() + ": ";
            line += it.value().dump();
        }
        line += j.is_object() ? "}" : "]";
        if (line.size() <= 80) {
            out += line;
            return;
        }
    }
    // Elements sit two spaces deeper than the closing bracket, which returns to `indent`.
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    out += j.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (j.is_object()) out += Json(it.key()).dump() + ": ";
        Dump(it.value(), indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (j.is_object() ? "}" : "]");
}

const SceneObject* ObjectOf(const Object& o) {
    if (const auto* so = dynamic_cast<const SceneObject*>(&o)) return so;
    if (const auto* c = dynamic_cast<const Component*>(&o)) return &c->sceneObject();
    return nullptr;
}

// The path of an object below a root, without the root's own name.
std::string PathBelow(const SceneObject& object, const SceneObject& root) {
    // Climbs from the object and puts each name in front: Bolt under Wheel under the root gives
    // "Wheel/Bolt". The root itself gives an empty path.
    std::string path;
    for (const SceneObject* o = &object; o != nullptr && o != &root; o = o->ParentObject()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

// Serves a single Write call, as its lists and ids are not cleared between calls.
class TreeWriter final : public FieldWriter {
  public:
    explicit TreeWriter(World& world) : world_(world), resources_(world.TryGetService<Resources>()) {}

    Json Write(const std::vector<const SceneObject*>& roots) {
        for (const SceneObject* r : roots)
            Collect(*r);
        // A first pass finds what is referred to, so that only those get ids.
        collecting_ = true;
        // The JSON made in this pass is thrown away; what counts is that WriteRef fills
        // referenced_. All objects must be gone through before any id is given, since a field may
        // point at an object later in the tree.
        for (const SceneObject* o : order_) {
            for (const auto& c : o->components())
                WriteFields(c);
        }
        collecting_ = false;
        // Ids run from 1 in tree order, an object before its components. If only B and a component
        // of B are referred to, B gets 1, the component 2 and the rest none.
        long long next = 1;
        for (const SceneObject* o : order_) {
            if (referenced_.contains(o)) ids_[o] = next++;
            for (const auto& c : o->components()) {
                if (referenced_.contains(c.get())) ids_[c.get()] = next++;
            }
        }
        Json list = Json::array();
        for (const SceneObject* r : roots)
            list.push_back(Node(*r));
        return list;
    }

    void WriteRef(const Object* target, Json& out) override {
        // Null is set first, so each early return leaves a valid value behind.
        out = nullptr;
        if (target == nullptr) return;
        // A transform has no entry among the components, so a reference to it is keyed by its
        // object. Other components keep their own key.
        const Object* key = dynamic_cast<const Transform*>(target) != nullptr ? ObjectOf(*target) : target;
        if (inTree_.contains(key)) {
            if (collecting_) {
                referenced_.insert(key);
            } else if (auto id = ids_.find(key); id != ids_.end()) {
                out = Json::object({{"ref", id->second}});
            }
            return;
        }
        // Targets outside the tree need no id, and passing them over in the first pass keeps their
        // error line from appearing twice.
        if (collecting_) return;
        const std::string tmpl = resources_ != nullptr ? resources_->TemplatePathOf(*target) : std::string();
        if (tmpl.empty()) return Unwritable("a reference to an object outside the written objects");
        out = Json::object({{"template", tmpl}});
        const SceneObject* o = ObjectOf(*target);
        // Measured from the top of the target's own hierarchy. A component gives its object's
        // path, and a target on the root gives no "path" at all.
        const std::string below = PathBelow(*o, o->transform().root().sceneObject());
        if (!below.empty()) out["path"] = below;
    }

    void WriteResource(const void* resource, Json& out) override {
        out = nullptr;
        // Resources play no part in the ids, so the first pass skips them and messages come from
        // the second alone.
        if (resource == nullptr || collecting_) return;
        const std::string path = resources_ != nullptr ? resources_->PathOf(resource) : std::string();
        if (path.empty()) return Unwritable("a resource that was not loaded from the resource folder");
        out = path;
    }

    // Stores just the template's path; which part of the template was pointed at is not written.
    void WriteTemplatePart(const Object* part, Json& out) override {
        out = nullptr;
        if (part == nullptr || collecting_) return;
        const std::string path = resources_ != nullptr ? resources_->TemplatePathOf(*part) : std::string();
        if (path.empty()) return Unwritable("a template part that was not loaded from the resource folder");
        out = path;
    }

  private:
    // Parents come before their children in order_, which fixes the order of the ids. Transforms
    // enter inTree_ along with the other components.
    void Collect(const SceneObject& o) {
        order_.push_back(&o);
        inTree_.insert(&o);
        for (const auto& c : o.components())
            inTree_.insert(c.get());
        for (const Transform* child : o.transform().children())
            Collect(child->sceneObject());
    }

    void Unwritable(const std::string& what) {
        world_.log().EngineError("cannot write " + what + " in " + where_ +
                                 "; it is written as null (point it at an object of the same file)");
    }

    Json Fields(Component& c) {
        Json fields = Json::object();
        c.type().ForEachField(c, [&](const FieldInfo& f, void* self) {
            if (!f.access->IsStorable()) return;
            // Set before the field is written, because Write may call back into this object and
            // Unwritable takes the place from where_.
            where_ = c.sceneObject().Path() + ": " + std::string(c.type().name()) + "." + f.name;
            f.access->Write(self, fields[f.name], *this);
        });
        return fields;
    }

    void WriteFields(const std::unique_ptr<Component>& c) {
        // The transform is left out here as in Node, which writes it under its own key.
        if (c.get() != &c->sceneObject().transform()) Fields(*c);
    }

    // Writes only what differs from the defaults: an active, untagged object with an untouched
    // transform and nothing attached comes out as its name alone, plus an id if something refers
    // to it.
    Json Node(const SceneObject& o) {
        Json node = Json::object();
        node["name"] = o.name();
        if (auto id = ids_.find(&o); id != ids_.end()) node["id"] = id->second;
        if (!o.activeSelf()) node["active"] = false;
        if (o.tag() != "Untagged") node["tag"] = o.tag();
        if (Json t = TransformNode(o.transform()); !t.empty()) node["transform"] = std::move(t);
        Json components = Json::array();
        for (const auto& c : o.components()) {
            if (c.get() != &o.transform()) components.push_back(ComponentNode(*c));
        }
        if (!components.empty()) node["components"] = std::move(components);
        Json children = Json::array();
        for (const Transform* child : o.transform().children())
            children.push_back(Node(child->sceneObject()));
        if (!children.empty()) node["children"] = std::move(children);
        return node;
    }

    // Uses local values, so a child is stored relative to its parent. An object that was only
    // moved gets "position" and nothing else; with no difference the result is empty and Node
    // drops it.
    static Json TransformNode(const Transform& t) {
        Json node = Json::object();
        if (t.localPosition() != Vector3::zero()) fieldjson::Write(node["position"], t.localPosition());
        if (t.localRotation() != Quaternion::identity())
            fieldjson::Write(node["rotation"], t.localRotation());
        if (t.localScale() != Vector3::one()) fieldjson::Write(node["scale"], t.localScale());
        return node;
    }

    Json ComponentNode(Component& c) {
        Json node = Json::object();
        node["type"] = std::string(c.type().name());
        if (auto id = ids_.find(&c); id != ids_.end()) node["id"] = id->second;
        // Only a Behaviour can be switched off, so other components get no "enabled" key.
        if (auto* b = dynamic_cast<const Behaviour*>(&c); b != nullptr && !b->enabled())
            node["enabled"] = false;
        if (Json fields = Fields(c); !fields.empty()) node["fields"] = std::move(fields);
        return node;
    }

    World& world_;
    // Null when the world has no Resources; paths then come out empty and such references are
    // reported as unwritable.
    Resources* resources_;
    // True during the first pass, when references are recorded and nothing is reported.
    bool collecting_ = false;
    std::vector<const SceneObject*> order_;
    std::unordered_set<const Object*> inTree_;
    std::unordered_set<const Object*> referenced_;
    std::unordered_map<const Object*, long long> ids_;
    std::string where_;
};

std::string Finish(Json document) {
    std::string out;
    Dump(document, 0, out);
    out += "\n";
    return out;
}

}  // namespace

std::string SceneWriter::WriteScene(const Scene& scene) const {
    std::vector<const SceneObject*> roots;
    for (const Transform* r : scene.roots())
        roots.push_back(&r->sceneObject());
    // One writer for all roots, so a reference from one root's tree into another's is written as
    // an id.
    TreeWriter writer(world_);
    Json doc = Json::object();
    doc["format"] = kFormat;
    doc["objects"] = writer.Write(roots);
    return Finish(std::move(doc));
}

std::string SceneWriter::WriteTemplate(const SceneObject& root) const {
    TreeWriter writer(world_);
    Json doc = Json::object();
    doc["format"] = kFormat;
    // Write returns one node per root, so with a single root element 0 is there.
    doc["object"] = std::move(writer.Write({&root}).at(0));
    return Finish(std::move(doc));
}

bool SceneWriter::SaveText(const std::filesystem::path& file, std::string_view text, Log& log) {
    std::error_code ec;
    // An error here is not tested: if the folder is missing, opening the temporary file fails and
    // is reported below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Kept beside the target, because a rename may fail across file systems.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushed before the test so that errors in buffered data show up. A failed open is caught
        // by the same test, since writing to a failed stream does nothing. The block closes the
        // file before the rename, which Windows may refuse for an open file.
        out.flush();
        if (!out) {
            log.EngineError("cannot write " + temp.string() + "; " + file.string() +
                            " is left as it was (check the folder exists and can be written)");
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The old file stays in place until this step, so a failure up to here costs only the
    // temporary file.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        log.EngineError("cannot replace " + file.string() + " (" + ec.message() + "); it is left as it was");
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace platform
