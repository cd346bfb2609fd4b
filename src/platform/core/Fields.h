#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

// Maps an object of an original tree to its copy while a tree is cloned; objects outside the tree
// map to themselves.
class RefMapper {
  public:
    virtual ~RefMapper() = default;
    virtual Object* Map(Object* original) const = 0;
};

template <class T>
class Fields;

// A record is a plain struct that declares its fields the way components do; records nest inside
// components and lists (for example a character's saved outfit entries).
template <class T>
concept Record = requires(Fields<T>& f) {
    T::DeclareFields(f);
};

// How a value of a field type is copied. Scene-file reading and writing build on the same traits.
template <class V>
struct FieldTraits {
    static void Copy(const V& src, V& dst, const RefMapper&) { dst = src; }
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
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void Copy(const std::vector<V>& src, std::vector<V>& dst, const RefMapper& mapper) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            FieldTraits<V>::Copy(src[i], dst[i], mapper);
    }
};

// Reaches one declared field of an object whose exact class the caller knows.
class FieldAccess {
  public:
    virtual ~FieldAccess() = default;
    virtual void Copy(const void* src, void* dst, const RefMapper& mapper) const = 0;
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

template <Record T>
struct FieldTraits<T> {
    static void Copy(const T& src, T& dst, const RefMapper& mapper) {
        for (const FieldInfo& f : RecordFields<T>())
            f.access->Copy(&src, &dst, mapper);
    }
};

}  // namespace platform
