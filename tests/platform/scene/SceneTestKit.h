#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/TestWorld.h"

namespace platform::testing {

// Kinds of items, with names, as the game's enumerations declare them.
enum class Kind { Hair = 0, Face = 1, NONE = 5, Dress = 7 };
constexpr auto EnumMembers(Kind) {
    return std::to_array<EnumMember<Kind>>(
        {{"Hair", Kind::Hair}, {"Face", Kind::Face}, {"NONE", Kind::NONE}, {"Dress", Kind::Dress}});
}

// A nested record: putting on one kind takes off others.
struct Rule {
    Kind kind = Kind::NONE;
    std::vector<Kind> removes;
    static void DeclareFields(Fields<Rule>& f) {
        f.Add("kind", &Rule::kind);
        f.Add("removes", &Rule::removes);
    }
};

class Slot : public ComponentClass<Slot, Behaviour> {
  public:
    Kind kind = Kind::NONE;
    int order = 0;
    bool woke = false;  // not declared: set when the component wakes up

    static void DeclareFields(Fields<Slot>& f) {
        f.Add("kind", &Slot::kind);
        f.Add("order", &Slot::order);
    }
    void Awake() override { woke = true; }
};

// A field of every type scene files carry.
class Wardrobe : public ComponentClass<Wardrobe, Behaviour> {
  public:
    int coins = 0;
    float speed = 1.0f;
    bool locked = false;
    std::string label;
    Kind kind = Kind::NONE;
    Vector2 offset;
    Vector3 home;
    Color tint;
    std::vector<std::string> names;
    Ref<SceneObject> target;
    Ref<Transform> slot;
    Ref<Wardrobe> peer;
    std::vector<Ref<Wardrobe>> others;
    std::vector<Rule> rules;
    std::shared_ptr<Template> effect;
    std::shared_ptr<Slot> hatSlot;
    std::shared_ptr<TextAsset> notes;
    Ref<Transform> hatRef;

    static void DeclareFields(Fields<Wardrobe>& f) {
        f.Add("coins", &Wardrobe::coins)
            .Add("speed", &Wardrobe::speed)
            .Add("locked", &Wardrobe::locked)
            .Add("label", &Wardrobe::label)
            .Add("kind", &Wardrobe::kind)
            .Add("offset", &Wardrobe::offset)
            .Add("home", &Wardrobe::home)
            .Add("tint", &Wardrobe::tint)
            .Add("names", &Wardrobe::names)
            .Add("target", &Wardrobe::target)
            .Add("slot", &Wardrobe::slot)
            .Add("peer", &Wardrobe::peer)
            .Add("others", &Wardrobe::others)
            .Add("rules", &Wardrobe::rules)
            .Add("effect", &Wardrobe::effect)
            .Add("hatSlot", &Wardrobe::hatSlot)
            .Add("notes", &Wardrobe::notes)
            .Add("hatRef", &Wardrobe::hatRef);
    }
};

// Writes its lifecycle into the game log as "<object>.<step>", so that tests of scene changes can
// follow objects made from files.
class Probe : public ComponentClass<Probe, Behaviour> {
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& step) { world().log().Info(name() + "." + step); }
};

// A world with an empty assets folder of its own and the test classes registered.
class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        t->componentTypes().Register<Slot>();
        t->componentTypes().Register<Wardrobe>();
        t->componentTypes().Register<Probe>();
    }

    // Writes a file under the assets folder ("Scenes/Map.json", "Resources/Items/Hat.json").
    void Write(const std::string& relative, const std::string& text) {
        const auto file = t.assetsDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string ReadBack(const std::string& relative) const {
        std::ifstream in(t.assetsDir() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A scene file with these root object entries.
    void WriteScene(const std::string& name, const std::string& objects) {
        Write("Scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
    }

    SceneManager& scenes() { return t->GetService<SceneManager>(); }
    Resources& resources() { return t->GetService<Resources>(); }
    Scene& active() { return t->activeScene(); }
    SceneObject* Find(std::string_view name) { return t->FindObject(name, true); }

    TestWorld t{TestWorldOptions{0.1f, true}};
};

}  // namespace platform::testing
