/*
 * Checks how texts and object templates are loaded from the Resources folder of a test world.
 * Tests write files, ask the service for them by a path without extension, and look at what comes
 * back and at the engine's lines. Templates stay outside the running scene, so a component that
 * records its own waking tells a template from a clone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The size is a declared field, so a template file can set it. The woke flag is not declared, so
// only Awake can turn it on.
class Sparkle : public ComponentClass<Sparkle, Behaviour> {
  public:
    int size = 0;
    bool woke = false;
    static void DeclareFields(Fields<Sparkle>& f) { f.Add("size", &Sparkle::size); }
    void Awake() override { woke = true; }
};

class ResourcesTest : public ::testing::Test {
  protected:
    // Template files name the component by its type, so it has to be registered before the first
    // one is loaded.
    ResourcesTest() { t->componentTypes().Register<Sparkle>(); }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = t.assetsDir() / "Resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A size of 0 leaves out the component list, which gives a template without a Sparkle. For
    // name Pop and size 3 the file reads {"object": {"name": "Pop", "components": [{"type":
    // "Sparkle", "fields": {"size": 3}}], "children": [{"name": "Glow"}]}}.
    void WriteTemplate(const std::string& path, const std::string& name, int sparkleSize) {
        const std::string components = sparkleSize > 0
                                           ? R"(, "components": [{"type": "Sparkle", "fields": {"size": )" +
                                                 std::to_string(sparkleSize) + "}}]"
                                           : "";
        Write(path + ".json", R"({"object": {"name": ")" + name + "\"" + components +
                                  R"(, "children": [{"name": "Glow"}]}})");
    }

    Resources& resources() { return t->GetService<Resources>(); }

    TestWorld t{TestWorldOptions{0.1f, true}};
};

TEST_F(ResourcesTest, ATemplateNeverWakesAndItsClonesDo) {
    WriteTemplate("Effects/Pop", "Pop", 3);
    auto pop = resources().Load<Template>("Effects/Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(resources().Load<Template>("Effects/Pop"), pop);  // loaded once, shared
    EXPECT_EQ(pop->name(), "Pop");
    EXPECT_FALSE(pop->GetComponent<Sparkle>()->woke);
    EXPECT_EQ(t->FindObject("Pop", true), nullptr);  // not part of the running scene
    // Running a frame must not wake the template either.
    t.Step();
    EXPECT_FALSE(pop->GetComponent<Sparkle>()->woke);

    SceneObject& clone = t->Instantiate(*pop->root(), {1, 2, 0}, Quaternion::identity());
    EXPECT_EQ(clone.name(), "Pop(Clone)");
    EXPECT_EQ(&clone.scene(), &t->activeScene());
    ASSERT_NE(clone.GetComponent<Sparkle>(), nullptr);
    // No step lies between the cloning and this check: the clone has woken by the time Instantiate
    // returns.
    EXPECT_TRUE(clone.GetComponent<Sparkle>()->woke);
    EXPECT_EQ(clone.GetComponent<Sparkle>()->size, 3);
    EXPECT_NE(clone.transform().Find("Glow"), nullptr);
}

TEST_F(ResourcesTest, AnObjectClassLoadsThePartOfATemplateThatKeepsItAlive) {
    WriteTemplate("Effects/Pop", "Pop", 3);
    std::shared_ptr<Sparkle> sparkle = resources().Load<Sparkle>("Effects/Pop");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->size, 3);
    // From here on the test holds only the component's pointer, so that pointer must keep the
    // whole template alive, including the child looked up below.
    resources().Clear();
    t.Step();
    EXPECT_TRUE(sparkle->IsAlive());
    // Glow has no file of its own; any object within a template answers with the template's path.
    EXPECT_EQ(resources().TemplatePathOf(*sparkle->transform().Find("Glow")), "Effects/Pop");
    EXPECT_EQ(resources().Load<SceneObject>("Effects/Pop")->name(), "Pop");

    // A template without the class gives none, and says so.
    WriteTemplate("Effects/Plain", "Plain", 0);
    EXPECT_EQ(resources().Load<Sparkle>("Effects/Plain"), nullptr);
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("Effects/Plain has no Sparkle"));
}

TEST_F(ResourcesTest, LoadAllTakesTheWholeFolderInPathOrder) {
    // Written before a.txt, so the order of the result cannot come from the order of writing.
    Write("Sounds/b.txt", "b");
    Write("Sounds/a.txt", "a");
    Write("Sounds/a.xml", "a as xml");  // one resource per path, whatever the extension
    Write("Sounds/Voice/c.txt", "c");
    Write("Sounds/Voice/ignored.png", "not text");
    std::vector<std::string> texts;
    for (const auto& asset : resources().LoadAll<TextAsset>("Sounds"))
        texts.push_back(asset->name);
    // Subfolders are included, with c last. By byte value "Voice" would sort before "a", so the
    // order is not a plain byte comparison of the paths.
    EXPECT_THAT(texts, ElementsAre("a", "b", "c"));

    WriteTemplate("Clothes/Girl/Skirt", "Skirt", 2);
    WriteTemplate("Clothes/Girl/Bow", "Bow", 1);
    WriteTemplate("Clothes/Girl/Stand", "Stand", 0);  // no Sparkle: left out
    std::vector<std::string> names;
    // Unlike Load, which reports a template without the class, LoadAll passes over Stand silently,
    // as the empty log below shows.
    for (const auto& s : resources().LoadAll<Sparkle>("Clothes/Girl"))
        names.push_back(s->name());
    EXPECT_THAT(names, ElementsAre("Bow", "Skirt"));
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(ResourcesTest, MissingOrOutsideResourcesGiveOneLineAndNone) {
    // The file really exists beside the Resources folder, so "../Outside" has to be refused for
    // its path and not for a missing file.
    Write("../Outside.txt", "not a resource");
    struct Case {
        std::function<bool()> loadsNothing;
        const char* mentions;
    };
    // "Texts/../.." steps down once and up twice, so it ends above the folder. The absolute path
    // matters because joining one to a base with std::filesystem discards the base.
    const Case cases[] = {
        {[&] { return resources().Load<TextAsset>("Texts/Klingon") == nullptr; }, "Texts/Klingon"},
        {[&] { return resources().Load<TextAsset>("../Outside") == nullptr; }, "leaves the resource folder"},
        {[&] { return resources().Load<TextAsset>("/etc/hostname") == nullptr; },
         "leaves the resource folder"},
        {[&] { return resources().LoadAll<TextAsset>("Texts/None").empty(); }, "Texts/None"},
        {[&] { return resources().LoadAll<TextAsset>("Texts/../..").empty(); }, "leaves the resource folder"},
        {[&] { return resources().Load<Template>("Effects/Nothing") == nullptr; }, "Effects/Nothing"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single line expected below belongs to that case.
        t.log().Clear();
        EXPECT_TRUE(c.loadsNothing()) << c.mentions;
        ASSERT_EQ(t.engineLines().size(), 1u) << c.mentions;
        EXPECT_THAT(t.engineLines()[0], HasSubstr(c.mentions));
    }
    t.log().Clear();
    // The silent variant, for resources that may be absent: the same missing path, but no line.
    EXPECT_EQ(resources().TryLoad<TextAsset>("Texts/Klingon"), nullptr);
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(ResourcesTest, KnowsThePathEachResourceCameFrom) {
    Write("Texts/English.xml", "<texts/>");
    auto english = resources().Load<TextAsset>("Texts/English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(resources().PathOf(english.get()), "Texts/English");
    TextAsset stranger{"x", "y"};
    // An object the service did not load has an empty path.
    EXPECT_EQ(resources().PathOf(&stranger), "");
}

}  // namespace
}  // namespace platform::testing
