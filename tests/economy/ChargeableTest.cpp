/*
 * Checks price tags on items and buttons: what they show, when they ask to be bought and under
 * which key a purchase is stored. TryPurchase only raises OnTryPurchase; a purchase happens when
 * someone calls SetPurchased, which stores the flag, hides that tag's badge and reports to
 * analytics. The fixture listens to the event and records names without paying, so a test decides
 * for itself whether a purchase goes through. Flags live in the world's PreferenceStore and
 * therefore outlast a scene change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "economy/ChargeableGO.h"
#include "economy/ChargeableUI.h"
#include "economy/PriceUI.h"
#include "platform/storage/PreferenceStore.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using platform::SceneObject;
using ::testing::ElementsAre;

class ChargeableTest : public ::testing::Test {
  protected:
    // An item with a coin badge and a price text, as item templates have them.
    ChargeableGO& MakeTag(const std::string& name, int price, bool free = false, bool everyScene = false) {
        SceneObject& item = t.Create(name);
        // The item stays inactive until its children and the tag's fields are in place, so nothing
        // the tag does on becoming active meets a half-built item.
        item.SetActive(false);
        SceneObject& badge = t.Create("ImageCoin", {}, &item.transform());
        t.Create("TextPrice", {}, &badge.transform()).AddComponent<platform::TextMesh>();
        auto& tag = item.AddComponent<ChargeableGO>();
        tag.price = price;
        tag.isPurchasedByDefault = free;
        tag.isStaticForAllScenes = everyScene;
        item.SetActive(true);
        return tag;
    }
    // The active scene's name is part of the purchase key, so call this before making the tag.
    void EnterScene(const std::string& name) { t->ReplaceActiveScene(t->NewScene(name)); }
    std::string PriceShown(ChargeableGO& tag) { return tag._TextPrice->text; }
    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }

    platform::testing::TestWorld t;
    std::vector<std::string> asked;
    // Declared after asked, which its handler writes to, so the subscription is destroyed before
    // the list.
    platform::Subscription wallet =
        Chargeable::OnTryPurchase.Subscribe([this](Chargeable& c) { asked.push_back(c.name()); });
};

TEST_F(ChargeableTest, UnboughtTagShowsItsPriceAndAsksToBeBought) {
    auto& tag = MakeTag("Hat3", 50);
    t.Step();
    EXPECT_TRUE(tag._ImageCoin->activeSelf());
    EXPECT_EQ(PriceShown(tag), "50");
    tag.TryPurchase();
    EXPECT_THAT(asked, ElementsAre("Hat3"));
}

TEST_F(ChargeableTest, FreeTagHidesItsBadgeAndNeverAsks) {
    auto& tag = MakeTag("Bow", 30, /*free=*/true);
    t.Step();
    EXPECT_FALSE(tag._ImageCoin->activeSelf());
    tag.TryPurchase();
    EXPECT_TRUE(asked.empty());
}

// A price of 0 is not the same as free: only isPurchasedByDefault makes an unbought tag count as
// bought.
TEST_F(ChargeableTest, PriceZeroIsShownAsZero) {
    auto& tag = MakeTag("Socks", 0);
    t.Step();
    EXPECT_EQ(PriceShown(tag), "0");
    EXPECT_FALSE(tag.IsPurchased());
}

// One row for each way of forming the key: scene name plus object name, as in "Game_Character1" +
// "Hat3", or the object name alone when everyScene is set.
struct KeyCase {
    bool everyScene;
    std::string key;
    bool boughtInTheOtherScene;
};
class PurchaseKeyTest : public ChargeableTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PurchaseKeyTest, FlagIsKeyedByNameAndSceneUnlessSharedByEveryScene) {
    const KeyCase c = GetParam();
    EnterScene("Game_Character1");
    auto& bought = MakeTag("Hat3", 50, false, c.everyScene);
    bought.SetPurchased();
    EXPECT_EQ(prefs().GetInt(c.key), 1);
    EXPECT_FALSE(bought._ImageCoin->activeSelf());

    EnterScene("Game_Character2");
    auto& again = MakeTag("Hat3", 50, false, c.everyScene);
    // The second tag reads the same store. With a key per scene it looks for
    // "Game_Character2Hat3", which was not set; with the shared key it finds "Hat3".
    EXPECT_EQ(again.IsPurchased(), c.boughtInTheOtherScene);
}

INSTANTIATE_TEST_SUITE_P(Keys, PurchaseKeyTest,
                         ::testing::Values(KeyCase{false, "Game_Character1Hat3", false},
                                           KeyCase{true, "Hat3", true}),
                         [](const auto& p) {
                             return platform::testing::CaseName(
                                 p.index,
                                 p.param.key + (p.param.everyScene ? " in every scene" : " in this scene"));
                         });

// The flag is read from the store, so the second tag sees it at once, but its badge is not
// refreshed by another tag's purchase.
TEST_F(ChargeableTest, TwoTagsOfOneNameShareTheFlagButOnlyTheBuyerHidesItsBadge) {
    auto& first = MakeTag("Hat3", 50);
    auto& second = MakeTag("Hat3", 50);
    t.Step();
    first.SetPurchased();
    EXPECT_TRUE(second.IsPurchased());
    EXPECT_TRUE(second._ImageCoin->activeSelf());
}

TEST_F(ChargeableTest, PurchaseIsReportedToAnalyticsWithNameAndPrice) {
    MakeTag("Hat3", 50).SetPurchased();
    std::ifstream in(t.dataDir() / "analytics.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    // The whole file is compared, so a second event would fail the test too. Name and price are
    // joined by two underscores.
    EXPECT_EQ(s.str(), "{\"event\":\"purchase\",\"params\":{\"ad_source\":\"Hat3__50\"}}\n");
}

// A locked button: its own action runs only when its tag is bought.
class LockedButton : public platform::ComponentClass<LockedButton, ButtonBase> {
  public:
    std::vector<std::string>* journal = nullptr;
    // The base call comes first because it asks for the purchase. A handler that pays does so
    // within that call, so IsPurchased is already true on the next line and the same click runs
    // the action.
    void OnButton() override {
        ButtonBase::OnButton();
        if (GetComponent<Chargeable>()->IsPurchased()) journal->push_back("action");
    }
};

TEST_F(ChargeableTest, LockedButtonIsBoughtAndUsedInOneClickWhenTheWalletPays) {
    SceneObject& o = t.Create("ButtonDraw");
    o.SetActive(false);
    t.Create("ImageCoin", {}, &o.transform());
    t.Create("TextPrice", {}, &o.transform()).AddComponent<platform::UiText>();
    auto& tag = o.AddComponent<ChargeableUI>();
    tag.price = 20;
    auto& button = o.AddComponent<LockedButton>();
    std::vector<std::string> journal;
    button.journal = &journal;
    o.SetActive(true);
    t.Step();

    bool walletPays = false;
    // A second listener beside the fixture's own; it pays only once walletPays is set.
    auto shop = Chargeable::OnTryPurchase.Subscribe([&](Chargeable& c) {
        journal.push_back("asked");
        if (walletPays) c.SetPurchased();
    });
    // The first click asks and is not paid. The second asks, is paid and acts. The third finds the
    // tag bought and acts without asking, which gives the four entries below.
    button.OnButton();
    walletPays = true;
    button.OnButton();
    button.OnButton();
    EXPECT_THAT(journal, ElementsAre("asked", "asked", "action", "action"));
}

TEST_F(ChargeableTest, PriceLayoutNudgesActivePriceButtonsWithoutClamping) {
    SceneObject& root = t.Create("Prices");
    auto& layout = root.AddComponent<PriceUI>();
    SceneObject& shown = t.Create("Shown", {1, 1, 0}, &root.transform());
    SceneObject& hidden = t.Create("Hidden", {1, 1, 0}, &root.transform());
    shown.AddComponent<ButtonPurchase>();
    hidden.AddComponent<ButtonPurchase>();
    hidden.SetActive(false);
    layout.moveDeltaValue = 0.5f;
    layout.UpAll();
    // Three steps of 0.5 take x and y of the scale from 1 through 0.5 and 0 to -0.5, so nothing
    // stops them at zero. UpAll raised y once, from 1 to 1.5, and the inactive button was passed
    // over.
    for (int i = 0; i < 3; ++i)
        layout.ScaleMinus();
    EXPECT_EQ(shown.transform().localPosition(), (platform::Vector3{1, 1.5f, 0}));
    EXPECT_EQ(shown.transform().localScale(), (platform::Vector3{-0.5f, -0.5f, 0}));
    EXPECT_EQ(hidden.transform().localPosition(), (platform::Vector3{1, 1, 0}));
}

}  // namespace
}  // namespace game
