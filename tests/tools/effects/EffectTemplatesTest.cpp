// The committed effect templates are exactly what the builder makes from the committed table, and
// each of them plays and cleans up after itself in the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EffectTable.h"
#include "EffectTemplates.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Resources.h"
#include "support/TestWorld.h"

namespace effects {
namespace {

using ::testing::HasSubstr;

// Reads in binary mode, so line ends reach the comparison unchanged. A file that cannot be opened
// reads as an empty string, so a missing template shows up as a difference, not as an error of its
// own.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EffectTemplates, TheBuilderRemakesEveryCommittedTemplateByteForByte) {
    const EffectTable table = EffectTable::Load(EFFECTS_TABLE_FILE);
    // A faulty table ends the test here, before its faults can turn up again as differing
    // templates.
    ASSERT_THAT(table.errors, ::testing::IsEmpty());
    platform::testing::TestWorld t;
    const BuiltEffects built = BuildEffectTemplates(t.world(), table.effects);
    EXPECT_THAT(built.errors, ::testing::IsEmpty());
    const TemplateFiles& files = built.files;

    // The loop further down checks only the paths the builder returned and would pass on an empty
    // result. These three names, the same ones the play test loads, rule that out.
    for (const char* needed :
         {"Effects/2D_ItemDrop_01.json", "Effects/2D_PickItem_02.json", "Effects/EffectsFireworks.json"})
        EXPECT_TRUE(files.contains(needed)) << needed;
    for (const auto& [path, text] : files) {
        const auto committed = t.assetsDir() / "Resources" / path;
        EXPECT_EQ(ReadFile(committed), text) << path << " differs from the builder's output (run effectgen)";
    }
}

class EffectPlayTest : public ::testing::TestWithParam<const char*> {};

// The clone is watched through a `Ref`, which tests false once its object is destroyed, so the
// last checks need no access to the dead object.
TEST_P(EffectPlayTest, AClonePlaysAtOnceAndDestroysItselfOnceItsLastParticleHasDied) {
    platform::testing::TestWorld t(0.05f);
    auto effect = t->GetService<platform::Resources>().Load<platform::SceneObject>(GetParam());
    ASSERT_TRUE(effect);
    platform::Ref<platform::SceneObject> clone = t->Instantiate(*effect, {1, 1, 0}, {});

    t.Step();
    int live = 0;
    // Sums over the whole hierarchy, so one emitter with a live particle after the first 0.05 s
    // frame is enough.
    for (auto* p : clone->GetComponentsInChildren<platform::ParticleSystem>())
        live += p->particleCount();
    EXPECT_GT(live, 0) << "the first burst shows in the frame the effect was made";

    // At 0.05 s a frame this is about 100 frames, in which the particles must die and the clone
    // must go.
    t.StepSeconds(5.0f);
    EXPECT_FALSE(clone) << "still there after 5 s";
    EXPECT_THAT(t.engineLines(), ::testing::IsEmpty());
}

// Test names may not hold a slash, so the 8 characters of "Effects/" are cut off:
// "Effects/2D_ItemDrop_01" runs as "2D_ItemDrop_01". A path under a folder name of another length
// needs another cut.
INSTANTIATE_TEST_SUITE_P(Effects, EffectPlayTest,
                         ::testing::Values("Effects/2D_ItemDrop_01", "Effects/2D_PickItem_02",
                                           "Effects/EffectsFireworks"),
                         [](const auto& c) { return std::string(c.param).substr(8); });

TEST(EffectTemplates, ASpriteThatIsNotThereIsAFaultOfTheTable) {
    EffectSpec effect;
    effect.path = "Effects/Pop";
    effect.emitters.push_back({});
    effect.emitters[0].name = "Sparks";
    effect.emitters[0].sprite = "Art/Particles/NoSuchSprite";
    platform::testing::TestWorld t;

    const BuiltEffects built = BuildEffectTemplates(t.world(), {effect});

    EXPECT_THAT(built.errors, ::testing::ElementsAre(HasSubstr("Effects/Pop, Sparks: no sprite")));
}

// Parsing goes on after a fault: four effects give five errors, in table order, two of them from
// the first effect. Emitters and effects are counted from 1, and the last effect is named by its
// number.
TEST(EffectTable, EveryFaultIsOneLineNamingTheEffectAndTheKey) {
    const EffectTable table = EffectTable::Parse(R"({"effects": [
        {"path": "Effects/Pop", "emitters": [{"name": "A", "burst": "many", "sped": 2}]},
        {"path": "Effects/Empty", "emitters": []},
        {"path": "Effects/Moved", "emitters": [{"name": "A", "offset": [1, 0]}]},
        {"path": "../../Escaped", "emitters": [{"name": "A"}]}
    ]})");

    EXPECT_THAT(
        table.errors,
        ::testing::ElementsAre(AllOf(HasSubstr("Effects/Pop, emitter 1"), HasSubstr("\"burst\"")),
                               AllOf(HasSubstr("Effects/Pop, emitter 1"), HasSubstr("unknown key \"sped\"")),
                               HasSubstr("Effects/Empty: an effect needs at least one emitter"),
                               HasSubstr("Effects/Moved: the first emitter sits on the root"),
                               HasSubstr("effect 4: the path \"../../Escaped\" must be plain names")));
}

}  // namespace
}  // namespace effects
