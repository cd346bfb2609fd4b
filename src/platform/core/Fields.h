#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

// Maps an object of an original tree to its copy while a tree is cloned; objects outside the tree
// map to themselves.
class RefMapper {
  public:
    virtual ~RefMapper() = default;
    virtual Object* Map(Object* original) const = 0;
};

// The class a reference or resource field holds, as a test on any engine object.
struct ObjectKind {
    const std::type_info* type = nullptr;
    bool (*matches)(const Object&) = nullptr;

    template <class T>
    static ObjectKind Of() {
        return {&typeid(T), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    }
};

// The two forms field values take in files. Scene files are written and read by people, so
// enumerations go by member name and colours as "#RRGGBBAA". The game's data files (saved outfits,
// colourings) keep the plain form other JSON tools expect: enumerations as their numbers, colours
// as {"r", "g", "b", "a"}; a member the record does not know is passed over in silence, since
// those files may come from another version of the game.
enum class FieldForm { SceneFile, DataFile };

// What reading a field value from a scene file needs from the file's side: references to objects
// of the same file, resources by path, and a place to report values that do not fit.
class FieldReader {
  public:
    virtual ~FieldReader() = default;

    virtual FieldForm form() const { return FieldForm::SceneFile; }

    // Reports a value that cannot go into its field; the field keeps the value it had.
    virtual void Error(std::string_view problem) = 0;
    // Reports a value of the right kind that its field cannot hold (a number beyond the field's
    // range); the field keeps the value it had.
    virtual void OutOfRange(std::string_view problem) { Error(problem); }
    // The object or component a reference value names, of the kind asked for; none for null, and
    // none with an error for a reference that names nothing of that kind.
    virtual Object* ResolveRef(const Json& value, const ObjectKind& kind) = 0;
    // A resource of a loaded kind by its path in the resource folder, or none with an error.
    virtual std::shared_ptr<void> LoadResource(std::type_index kind, std::string_view path) = 0;
    // The root object of a template, or the first of its root's components of the kind asked for,
    // kept alive by the pointer; none with an error.
    virtual std::shared_ptr<Object> LoadTemplatePart(std::string_view path, const ObjectKind& kind) = 0;

    // Where inside a field the value being read sits ("list_ToExchange[1].decOfCorrectDropped").
    void Enter(std::string step) { where_.push_back(std::move(step)); }
    void Leave() { where_.pop_back(); }
    std::string Where() const {
        std::string out;
        for (const std::string& s : where_)
            out += (out.empty() || s.starts_with('[')) ? s : "." + s;
        return out;
    }

  private:
    std::vector<std::string> where_;
};

// What writing a field value to a scene file needs from the file's side.
class FieldWriter {
  public:
    virtual ~FieldWriter() = default;
    virtual FieldForm form() const { return FieldForm::SceneFile; }
    // A reference to an object or component (none writes null).
    virtual void WriteRef(const Object* target, Json& out) = 0;
    // The path of a loaded resource of a plain kind (none writes null).
    virtual void WriteResource(const void* resource, Json& out) = 0;
    // The path of the template an object or component belongs to (none writes null).
    virtual void WriteTemplatePart(const Object* part, Json& out) = 0;
};

template <class T>
class Fields;

// A record is a plain struct that declares its fields the way components do; records nest inside
// components and lists (for example a character's saved outfit entries).
template <class T>
concept Record = requires(Fields<T>& f) {
    T::DeclareFields(f);
};

// How a value of a field type is copied, and how it is read from and written to scene files.
// Every type has Copy; types with a file form also have
//     static void Read(const Json& value, V& out, FieldReader& reader);
//     static void Write(const V& value, Json& out, FieldWriter& writer);
// A type of your own gets a file form from its own FieldTraits with these two functions.
template <class V>
struct FieldTraits {
    static void Copy(const V& src, V& dst, const RefMapper&) { dst = src; }
};

// Whether a field type has a file form.
template <class V>
concept StorableField = requires(const Json& j, Json& out, V& v, const V& cv, FieldReader& r,
                                 FieldWriter& w) {
    FieldTraits<V>::Read(j, v, r);
    FieldTraits<V>::Write(cv, out, w);
};

namespace detail {

template <class V>
struct AssignCopy {
    static void Copy(const V& src, V& dst, const RefMapper&) { dst = src; }
};

// Values made of floats, whose numbers must each fit a float.
template <class V>
constexpr bool kMadeOfFloats = std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                               std::is_same_v<V, Color> || std::is_same_v<V, Quaternion>;

// Reports a value that holds a number no float holds; false when it holds none.
inline bool RefusedBeyondFloat(const Json& j, FieldReader& r) {
    const std::string problem = fieldjson::BeyondFloat(j);
    if (!problem.empty()) r.OutOfRange(problem);
    return !problem.empty();
}

// Plain values whose file form is one of the fieldjson value kinds.
template <class V, class Stored = V>
struct PlainValueTraits : AssignCopy<V> {
    static void Read(const Json& j, V& out, FieldReader& r, const char* expected) {
        Stored v{};
        if (fieldjson::Read(j, v)) {
            out = static_cast<V>(v);
        } else if (!kMadeOfFloats<V> || !RefusedBeyondFloat(j, r)) {
            r.Error("expected " + std::string(expected) + ", got " + fieldjson::Describe(j));
        }
    }
    static void Write(const V& v, Json& out, FieldWriter&) { fieldjson::Write(out, static_cast<Stored>(v)); }
};

}  // namespace detail

template <>
struct FieldTraits<bool> : detail::PlainValueTraits<bool> {
    static void Read(const Json& j, bool& out, FieldReader& r) {
        PlainValueTraits::Read(j, out, r, "true or false");
    }
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldTraits<V> : detail::AssignCopy<V> {
    static void Read(const Json& j, V& out, FieldReader& r) {
        long long n = 0;
        using Limits = std::numeric_limits<V>;
        const bool fits =
            fieldjson::Read(j, n) && n >= static_cast<long long>(Limits::min()) &&
            (n < 0 || static_cast<unsigned long long>(n) <= static_cast<unsigned long long>(Limits::max()));
        const std::string range =
            " from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
        if (fits) {
            out = static_cast<V>(n);
        } else if (fieldjson::IsWholeNumber(j)) {
            r.OutOfRange("the number " + fieldjson::Describe(j) + " is beyond the field's range," + range);
        } else {
            r.Error("expected a whole number" + range + ", got " + fieldjson::Describe(j));
        }
    }
    static void Write(const V& v, Json& out, FieldWriter&) {
        fieldjson::Write(out, static_cast<long long>(v));
    }
};

template <class V>
requires std::is_floating_point_v<V>
struct FieldTraits<V> : detail::AssignCopy<V> {
    static void Read(const Json& j, V& out, FieldReader& r) {
        double d = 0;
        if (!fieldjson::Read(j, d)) {
            r.Error("expected a number, got " + fieldjson::Describe(j));
        } else if (!std::is_same_v<V, float> || fieldjson::FitsFloat(d)) {
            out = static_cast<V>(d);
        } else {
            r.OutOfRange(fieldjson::BeyondFloat(j));
        }
    }
    static void Write(const V& v, Json& out, FieldWriter&) {
        if constexpr (std::is_same_v<V, float>) {
            fieldjson::WriteFloat(out, v);
        } else {
            fieldjson::Write(out, static_cast<double>(v));
        }
    }
};

template <>
struct FieldTraits<std::string> : detail::PlainValueTraits<std::string> {
    static void Read(const Json& j, std::string& out, FieldReader& r) {
        PlainValueTraits::Read(j, out, r, "a text");
    }
    static void Write(const std::string& v, Json& out, FieldWriter&) {
        fieldjson::Write(out, std::string_view(v));
    }
};

template <>
struct FieldTraits<Vector2> : detail::PlainValueTraits<Vector2> {
    static void Read(const Json& j, Vector2& out, FieldReader& r) {
        PlainValueTraits::Read(j, out, r, "[x, y]");
    }
};

template <>
struct FieldTraits<Vector3> : detail::PlainValueTraits<Vector3> {
    static void Read(const Json& j, Vector3& out, FieldReader& r) {
        PlainValueTraits::Read(j, out, r, "[x, y, z]");
    }
};

template <>
struct FieldTraits<Color> : detail::PlainValueTraits<Color> {
    static void Read(const Json& j, Color& out, FieldReader& r) {
        if (r.form() == FieldForm::SceneFile) {
            PlainValueTraits::Read(j, out, r, "a colour, [r, g, b, a] from 0 to 1 or \"#RRGGBB\"");
        } else if (!fieldjson::ReadChannels(j, out) && !detail::RefusedBeyondFloat(j, r)) {
            r.Error("expected a colour {\"r\", \"g\", \"b\", \"a\"} of numbers, got " +
                    fieldjson::Describe(j));
        }
    }
    static void Write(const Color& v, Json& out, FieldWriter& w) {
        if (w.form() == FieldForm::SceneFile) return PlainValueTraits::Write(v, out, w);
        fieldjson::WriteChannels(out, v);
    }
};

template <>
struct FieldTraits<Quaternion> : detail::PlainValueTraits<Quaternion> {
    static void Read(const Json& j, Quaternion& out, FieldReader& r) {
        PlainValueTraits::Read(j, out, r, "Euler degrees [x, y, z]");
    }
};

// Enumerations by member name or by number; scene files write the name where the value has one.
template <class V>
requires std::is_enum_v<V>
struct FieldTraits<V> : detail::AssignCopy<V> {
    using Number = std::underlying_type_t<V>;
    static void Read(const Json& j, V& out, FieldReader& r) {
        std::string name;
        long long n = 0;
        if (fieldjson::Read(j, name)) {
            ReadName(name, out, r);
        } else if (fieldjson::Read(j, n)) {
            ReadNumber(n, out, r);
        } else {
            r.Error("expected a member name or a number, got " + fieldjson::Describe(j));
        }
    }
    static void Write(const V& v, Json& out, FieldWriter& w) {
        if constexpr (NamedEnum<V>) {
            const std::string_view name = EnumName(v);
            if (!name.empty() && w.form() == FieldForm::SceneFile) return fieldjson::Write(out, name);
        }
        fieldjson::Write(out, static_cast<long long>(static_cast<Number>(v)));
    }

  private:
    // A named enumeration takes only the numbers of its members: code indexes tables by them.
    static void ReadNumber(long long n, V& out, FieldReader& r) {
        const auto v = static_cast<V>(static_cast<Number>(n));
        if constexpr (NamedEnum<V>) {
            if (static_cast<long long>(static_cast<Number>(v)) != n || EnumName(v).empty()) {
                return r.OutOfRange(std::to_string(n) +
                                    " is the number of no member of the enumeration; use one of " +
                                    EnumNameList<V>());
            }
        }
        out = v;
    }
    static void ReadName(const std::string& name, V& out, FieldReader& r) {
        if constexpr (NamedEnum<V>) {
            if (auto v = EnumFromName<V>(name)) {
                out = *v;
            } else {
                r.Error("\"" + name + "\" is no member of the enumeration; use one of " + EnumNameList<V>());
            }
        } else {
            r.Error("the enumeration has no member names; write the number instead of \"" + name + "\"");
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Copy(const Ref<T>& src, Ref<T>& dst, const RefMapper& mapper) {
        T* target = src.Get();
        if (target == nullptr) {
            dst = nullptr;
            return;
        }
        dst = Ref<T>(dynamic_cast<T*>(mapper.Map(static_cast<Object*>(target))));
    }
    // {"ref": "id"}, {"path": "Parent/Child"}, both (a path from the object with that id),
    // {"template": "Resource/Path"}, or null.
    static void Read(const Json& j, Ref<T>& out, FieldReader& r) {
        if (fieldjson::IsNull(j)) {
            out = nullptr;
        } else if (Object* target = r.ResolveRef(j, ObjectKind::Of<T>())) {
            out = Ref<T>(dynamic_cast<T*>(target));
        }
    }
    static void Write(const Ref<T>& v, Json& out, FieldWriter& w) {
        w.WriteRef(static_cast<const Object*>(v.Get()), out);
    }
};

// Resources by their path in the resource folder. A field of an object class (a template's root
// object, or a component on it) holds a part of a loaded template.
template <class T>
struct FieldTraits<std::shared_ptr<T>> : detail::AssignCopy<std::shared_ptr<T>> {
    static constexpr bool kTemplatePart = std::is_base_of_v<Object, T>;

    static void Read(const Json& j, std::shared_ptr<T>& out, FieldReader& r) {
        std::string path;
        if (fieldjson::IsNull(j)) {
            out = nullptr;
        } else if (!fieldjson::Read(j, path)) {
            r.Error("expected a resource path, got " + fieldjson::Describe(j));
        } else if constexpr (kTemplatePart) {
            if (std::shared_ptr<Object> part = r.LoadTemplatePart(path, ObjectKind::Of<T>())) {
                out = std::shared_ptr<T>(part, dynamic_cast<T*>(part.get()));
            }
        } else if (std::shared_ptr<void> loaded = r.LoadResource(std::type_index(typeid(T)), path)) {
            out = std::static_pointer_cast<T>(std::move(loaded));
        }
    }
    static void Write(const std::shared_ptr<T>& v, Json& out, FieldWriter& w) {
        if constexpr (kTemplatePart) {
            w.WriteTemplatePart(static_cast<const Object*>(v.get()), out);
        } else {
            w.WriteResource(static_cast<const void*>(v.get()), out);
        }
    }
};

// A value that may be absent, null in files. A value that does not fit leaves the field holding
// the value's type default, or the value it held before.
template <class V>
struct FieldTraits<std::optional<V>> {
    static void Copy(const std::optional<V>& src, std::optional<V>& dst, const RefMapper& mapper) {
        if (!src) {
            dst.reset();
            return;
        }
        if (!dst) dst.emplace();
        FieldTraits<V>::Copy(*src, *dst, mapper);
    }
    static void Read(const Json& j, std::optional<V>& out, FieldReader& r) requires StorableField<V> {
        if (fieldjson::IsNull(j)) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        FieldTraits<V>::Read(j, *out, r);
    }
    static void Write(const std::optional<V>& v, Json& out, FieldWriter& w) requires StorableField<V> {
        if (!v) return fieldjson::SetNull(out);
        FieldTraits<V>::Write(*v, out, w);
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void Copy(const std::vector<V>& src, std::vector<V>& dst, const RefMapper& mapper) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            FieldTraits<V>::Copy(src[i], dst[i], mapper);
    }
    // A list replaces the whole list; each element starts from its default value.
    static void Read(const Json& j, std::vector<V>& out, FieldReader& r) requires StorableField<V> {
        if (!fieldjson::IsList(j)) {
            r.Error("expected a list, got " + fieldjson::Describe(j));
            return;
        }
        const std::size_t n = fieldjson::Size(j);
        std::vector<V> items(n);
        for (std::size_t i = 0; i < n; ++i) {
            V item{};
            r.Enter("[" + std::to_string(i) + "]");
            FieldTraits<V>::Read(fieldjson::At(j, i), item, r);
            r.Leave();
            items[i] = std::move(item);
        }
        out = std::move(items);
    }
    static void Write(const std::vector<V>& v, Json& out, FieldWriter& w) requires StorableField<V> {
        fieldjson::MakeList(out);
        for (const V& item : v)
            FieldTraits<V>::Write(item, fieldjson::Append(out), w);
    }
};

// Reaches one declared field of an object whose exact class the caller knows.
class FieldAccess {
  public:
    virtual ~FieldAccess() = default;
    virtual void Copy(const void* src, void* dst, const RefMapper& mapper) const = 0;
    // Whether the field has a file form; fields without one are left out of written files.
    virtual bool IsStorable() const { return false; }
    virtual void Read(const Json&, void*, FieldReader& reader) const {
        reader.Error("the field's type has no scene-file form; set it from code");
    }
    virtual void Write(const void*, Json& out, FieldWriter&) const { fieldjson::SetNull(out); }
};

struct FieldInfo {
    std::string name;
    std::shared_ptr<const FieldAccess> access;
};

template <class T, class V>
class MemberField final : public FieldAccess {
  public:
    explicit MemberField(V T::*member) : member_(member) {}
    void Copy(const void* src, void* dst, const RefMapper& mapper) const override {
        FieldTraits<V>::Copy(static_cast<const T*>(src)->*member_, static_cast<T*>(dst)->*member_, mapper);
    }
    bool IsStorable() const override { return StorableField<V>; }
    void Read(const Json& value, void* object, FieldReader& reader) const override {
        if constexpr (StorableField<V>) {
            FieldTraits<V>::Read(value, static_cast<T*>(object)->*member_, reader);
        } else {
            FieldAccess::Read(value, object, reader);
        }
    }
    void Write(const void* object, Json& out, FieldWriter& writer) const override {
        if constexpr (StorableField<V>) {
            FieldTraits<V>::Write(static_cast<const T*>(object)->*member_, out, writer);
        } else {
            FieldAccess::Write(object, out, writer);
        }
    }
    V T::*member() const { return member_; }

  private:
    V T::*member_;
};

// The list a class fills in its `DeclareFields`: the fields set in the scene editor, by name.
template <class T>
class Fields {
  public:
    template <class V>
    Fields& Add(std::string name, V T::*member) {
        list_.push_back({std::move(name), std::make_shared<MemberField<T, V>>(member)});
        return *this;
    }
    const std::vector<FieldInfo>& list() const { return list_; }

  private:
    std::vector<FieldInfo> list_;
};

// The declared fields of a record, built once.
template <Record T>
const std::vector<FieldInfo>& RecordFields() {
    static const std::vector<FieldInfo> fields = [] {
        Fields<T> f;
        T::DeclareFields(f);
        return f.list();
    }();
    return fields;
}

inline const FieldInfo* FindFieldInfo(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const FieldInfo& f : fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

template <Record T>
struct FieldTraits<T> {
    static void Copy(const T& src, T& dst, const RefMapper& mapper) {
        for (const FieldInfo& f : RecordFields<T>())
            f.access->Copy(&src, &dst, mapper);
    }
    // A record of fields by name; fields it does not give keep their values.
    static void Read(const Json& j, T& out, FieldReader& r) {
        if (!fieldjson::IsRecord(j)) {
            r.Error("expected a record of fields, got " + fieldjson::Describe(j));
            return;
        }
        fieldjson::ForEachMember(j, [&](const std::string& name, const Json& value) {
            const FieldInfo* f = FindFieldInfo(RecordFields<T>(), name);
            r.Enter(name);
            if (f == nullptr) {
                if (r.form() == FieldForm::SceneFile)
                    r.Error("no such field in the record; check the name against its DeclareFields");
            } else {
                f->access->Read(value, &out, r);
            }
            r.Leave();
        });
    }
    static void Write(const T& v, Json& out, FieldWriter& w) {
        fieldjson::MakeRecord(out);
        for (const FieldInfo& f : RecordFields<T>()) {
            if (f.access->IsStorable()) f.access->Write(&v, fieldjson::Member(out, f.name), w);
        }
    }
};

}  // namespace platform
