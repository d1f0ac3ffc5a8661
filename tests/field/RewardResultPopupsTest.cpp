/*
 * Shows the popups that present received items, one at a time or as a list, and follows what their
 * OK button sets off. The fixture gives the gold and material items names and pictures, ShowOne or
 * OpenPopup shows an entry, and TapOk closes the popup. Closing starts flights to the goods bar
 * and, for the single result when asked, posts a refresh that RefreshCounter counts. The last
 * tests go further out, to the drawn picture and to the sounds played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/core/messages/SceneMessageKind.h"
#include "field/popups/KXPopup_ItemGetResult.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/messaging/IMessageReceiver.h"
#include "foundation/messaging/MessagePost.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/field/FieldFixture.h"
#include "tests/foundation/SoundFixture.h"

namespace kx::test {
namespace {

constexpr int32_t kRefreshKind = static_cast<int32_t>(SceneMessageKind::UpdateUIAllByReward);

// Counts refresh messages for as long as it lives. It registers its own address on construction
// and removes it on destruction, so it has to be created before the popup closes and stay in place
// until the count is read.
struct RefreshCounter final : IMessageReceiver {
    RefreshCounter() { MessagePost::AddReceiver(kRefreshKind, this); }
    ~RefreshCounter() override { MessagePost::RemoveReceiver(kRefreshKind, this); }
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    // The comparison adds 1 for a refresh message and 0 for any other kind.
    void OnMessageProc(const BusMessagePtr& message) override { count += message->Kind() == kRefreshKind; }
    int count = 0;
};

class RewardResultPopupsTest : public FieldFixture {
protected:
    // The base SetUp comes first because the items changed here belong to the fixture. Gold gets
    // no description, which a later test uses to see the description label hidden.
    void SetUp() override {
        FieldFixture::SetUp();
        items.GetItemByUID(kGoldItem)->Name = "Gold";
        items.GetItemByUID(kGoldItem)->IconSprite = "Goods_Gold";
        items.GetItemByUID(kMaterialItem)->Name = "Material";
        items.GetItemByUID(kMaterialItem)->Description = "Builds the town";
        items.GetItemByUID(kMaterialItem)->IconSprite = "Goods_Material";
    }
    static ItemGetDisplayEntry Entry(uint32_t id, int32_t count) {
        ItemGetDisplayEntry entry;
        entry.itemId = id;
        entry.count = count;
        return entry;
    }
    // Opens the single result and runs one frame before handing back the popup. `refresh` decides
    // whether a refresh message follows once the popup has hidden.
    KXPopup_ItemGetResult* ShowOne(const ItemGetDisplayEntry& entry, bool refresh = true) {
        auto data = std::make_shared<KXPopup_ItemGetResult::ItemGetResultData>();
        data->entry = entry;
        data->refreshAfterHide = refresh;
        PopupHelper::OpenPopup(data);
        Step();
        return Shown<KXPopup_ItemGetResult>(PopupKind::ItemGetResult);
    }
    void TapOk(KXPopupObject& popup) { TapNode(popup.GetNode().Find("Window/Buttons/OK")); }
    static engine::ui::UILabel& Count(KXUIRewardItemIcon& icon) { return *icon.m_CountLabel.Get(); }
};

TEST_F(RewardResultPopupsTest, TheSingleResultShowsTheItemsPictureAndItsCountOnlyFromTwo) {
    struct Case {
        int32_t count;
        bool countShown;
        const char* text;
    };
    // 1 is the largest count that shows no number and 2 the smallest that does; 150000 is
    // shortened to 150K. Each round closes the popup, so the next one fills it anew.
    for (const Case& c : {Case{1, false, ""}, Case{2, true, "2"}, Case{150000, true, "150K"}}) {
        SCOPED_TRACE(c.count);
        KXPopup_ItemGetResult* popup = ShowOne(Entry(kMaterialItem, c.count));
        ASSERT_NE(popup, nullptr);
        KXUIRewardItemIcon* icon = popup->RewardIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->GetNode().IsActiveInHierarchy());
        EXPECT_EQ(icon->GetNode().GetParent(), popup->m_RewadItemIconParent.Get());
        EXPECT_FALSE(icon->m_SliderGroup.Get()->IsActiveSelf()) << "the slider parts stay hidden";
        EXPECT_EQ(icon->m_IconSprite.Get()->spriteName, "Goods_Material");
        EXPECT_EQ(popup->m_ItemNameLabel.Get()->GetText(), "Material");
        EXPECT_EQ(Count(*icon).GetNode().IsActiveSelf(), c.countShown);
        // A hidden label's text does not matter, so it is left unchecked.
        if (c.countShown) {
            EXPECT_EQ(Count(*icon).GetText(), c.text);
        }
        TapOk(*popup);
        Step(2);
        EXPECT_FALSE(popups.IsShown(PopupKind::ItemGetResult));
    }
}

TEST_F(RewardResultPopupsTest, TheEntrysPictureAndCountStyleWinOverTheItemsAndAMissingItemKeepsTheLastOne) {
    KXPopup_ItemGetResult* popup = ShowOne(Entry(kMaterialItem, 5));
    ASSERT_NE(popup, nullptr);
    // The style as it looks without an override, kept as the reference for the two shows that
    // follow.
    const LabelColorStyle plain = UIDisplayUtil::CaptureLabelStyle(Count(*popup->RewardIcon()));
    TapOk(*popup);
    Step(2);

    ItemGetDisplayEntry styled = Entry(kGoldItem, 5);
    styled.iconSpriteOverride = "Goods_GoldPile";
    // Starts from the plain style and changes only size and colour, so the size difference of 12
    // can only come from the entry.
    styled.countLabelStyle = plain;
    styled.countLabelStyle->fontSize = plain.fontSize + 12;
    styled.countLabelStyle->color = {1, 0.8f, 0, 1};
    popup = ShowOne(styled);
    // The icon is fetched once here and read again after later shows, which counts on the popup
    // keeping the same icon object.
    KXUIRewardItemIcon* icon = popup->RewardIcon();
    EXPECT_EQ(icon->m_IconSprite.Get()->spriteName, "Goods_GoldPile");
    EXPECT_EQ(Count(*icon).GetFontSize(), plain.fontSize + 12);
    EXPECT_FALSE(popup->m_ItemDescLabel.Get()->GetNode().IsActiveSelf()) << "gold has no description";
    TapOk(*popup);
    Step(2);

    // The size must fall back from plain + 12 to plain: a style given with one entry may not leak
    // into the next.
    popup = ShowOne(Entry(kMaterialItem, 3));
    EXPECT_EQ(Count(*icon).GetFontSize(), plain.fontSize) << "an entry without a style gets the popup's own";
    EXPECT_TRUE(popup->m_ItemDescLabel.Get()->GetNode().IsActiveSelf());
    TapOk(*popup);
    Step(2);

    // No item has this id. The popup still opens, but its name and picture stay those of the
    // material shown before it.
    popup = ShowOne(Entry(424242, 9));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ItemNameLabel.Get()->GetText(), "Material");
    EXPECT_EQ(icon->m_IconSprite.Get()->spriteName, "Goods_Material");
}

TEST_F(RewardResultPopupsTest, TheItemResultIgnoresTheBackKeyAndItsOkFliesTheGoldThenRefreshes) {
    struct Case {
        bool refresh;
        int refreshes;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.refresh);
        // Created anew in each round, so every count starts at 0.
        RefreshCounter counter;
        KXPopup_ItemGetResult* popup = ShowOne(Entry(kGoldItem, 40), c.refresh);
        ASSERT_NE(popup, nullptr);
        engine::ui::Input::PressBackKey();
        Step(3);
        EXPECT_TRUE(popups.IsShown(PopupKind::ItemGetResult)) << "only its button closes it";
        TapOk(*popup);
        // Read right after the tap, while the flight is still on its way; the 40 frames further
        // down give it time to land. The flight starts in both rounds, whether or not a refresh
        // was asked for.
        EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 1) << "the gold flies to the goods bar";
        // The refresh is posted after the popup has hidden, so it needs these frames before it can
        // be counted.
        Step(2);
        EXPECT_EQ(counter.count, c.refreshes);
        Step(40);
        EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 0);
    }
}

TEST_F(RewardResultPopupsTest, TheListResultFillsIconsUpToTheFirstMissingItemAndClearsThemOnClose) {
    auto data = std::make_shared<KXPopup_ItemListGetResult::ItemListGetResultData>();
    data->title = "Stage rewards";
    // The third entry has no item, and filling stops there: the valid gold entry behind it gets no
    // icon, so only the first two are shown.
    data->entries = {Entry(kGoldItem, 10), Entry(kMaterialItem, 1), Entry(424242, 2), Entry(kGoldItem, 3)};
    RefreshCounter counter;
    PopupHelper::OpenPopup(data);
    Step();
    auto* popup = Shown<KXPopup_ItemListGetResult>(PopupKind::ItemListGetResult);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ItemNameLabel.Get()->GetText(), "Stage rewards");
    EXPECT_FALSE(popup->m_ItemDescLabel.Get()->GetNode().IsActiveSelf());
    std::vector<uint32_t> shown;
    for (const auto& icon : popup->m_RewardItemIconList) {
        if (icon->GetNode().IsActiveSelf()) {
            shown.push_back(icon->GetItemId());
        }
    }
    EXPECT_EQ(shown, (std::vector<uint32_t>{kGoldItem, kMaterialItem}));
    engine::ui::Input::PressBackKey();
    Step(3);
    EXPECT_TRUE(popups.IsShown(PopupKind::ItemListGetResult));

    TapOk(*popup);
    // The 10 gold and the single material each get a flight of their own.
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 2) << "gold and material fly";
    Step(2);
    EXPECT_EQ(counter.count, 0) << "the list posts no refresh";
    // Item id 0 marks an emptied icon, so no reward of this list can linger in the next one.
    for (const auto& icon : popup->m_RewardItemIconList) {
        EXPECT_EQ(icon->GetItemId(), 0u);
    }
}

// Fewer rewards than icons once sat at the window's left.
TEST_F(RewardResultPopupsTest, TheListResultCentresTheIconsItShows) {
    for (const size_t count : {size_t{1}, size_t{2}, size_t{3}}) {
        auto data = std::make_shared<KXPopup_ItemListGetResult::ItemListGetResultData>();
        data->entries.assign(count, Entry(kGoldItem, 10));
        PopupHelper::OpenPopup(data);
        Step();
        auto* popup = Shown<KXPopup_ItemListGetResult>(PopupKind::ItemListGetResult);
        ASSERT_NE(popup, nullptr);
        // The limits start far outside the window, so the first visible icon replaces both. In a
        // centred row the outermost icons mirror each other, for example -100 and 100, and their
        // sum is 0; a single icon must stand at 0 itself.
        float left = 1e9f;
        float right = -1e9f;
        for (const auto& icon : popup->m_RewardItemIconList) {
            if (icon->GetNode().IsActiveSelf()) {
                left = std::min(left, icon->GetTransform().GetLocalPosition().x);
                right = std::max(right, icon->GetTransform().GetLocalPosition().x);
            }
        }
        EXPECT_NEAR(left + right, 0, 0.01f) << count << " icons";
        // The popup is closed before the next round, so that each count is laid out by a fresh
        // opening.
        PopupHelper::CloseAllPopups();
        Step(3);
    }
}

TEST_F(RewardResultPopupsTest, TheResultIsDrawnWithTheItemsPictureAndItsCount) {
    // This test needs a picture that can really be drawn, so it names an atlas and one of its
    // sprites. Both must be set before ShowOne, which fills the icon.
    items.GetItemByUID(kMaterialItem)->IconAtlas = "Atlas/Item";
    items.GetItemByUID(kMaterialItem)->IconSprite = "material";
    KXPopup_ItemGetResult* popup = ShowOne(Entry(kMaterialItem, 150000));
    ASSERT_NE(popup, nullptr);
    Step(5);
    using engine::ui::testsupport::ScreenPicture;
    const ScreenPicture shown = ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "item-result.png");
    ASSERT_TRUE(shown);
    // Only the icon is switched off between the two shots, so a difference at its place comes from
    // the icon.
    popup->RewardIcon()->SetActive(false);
    const ScreenPicture without =
        ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "item-result-empty.png");
    const engine::Vec3 centre = popup->RewardIcon()->m_IconSprite->GetTransform().GetPosition();
    // Samples the same point in both shots, 20 units right of the centre. The differences of the
    // three colour channels are added up, so the sum can reach 3 and 0.1 asks for a small but
    // visible change.
    const engine::ui::Color a = shown.At(centre.x + 20, centre.y);
    const engine::ui::Color b = without.At(centre.x + 20, centre.y);
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.1f)
        << "the item's picture shows";
}

TEST_F(RewardResultPopupsTest, BothItemResultsPlayTheItemGetSoundWhenTheyShow) {
    auto audio = std::make_shared<engine::audio::NullAudioBackend>();
    // The backend records what is played and is in place before the sound manager is created and
    // before any popup shows.
    engine::audio::AudioBackend::Install(audio);
    SingletonHelper<KXSoundManager>::CreateComponent("SoundManager", true);
    FakeSoundTable sounds;
    auto row = std::make_shared<SoundRow>();
    row->UID = 679683;  // "Common_ItemGet"
    row->SoundType = SoundType::UI;
    row->SoundClip = "Sound/ItemGet";
    row->Volume = 1;
    sounds.rows[row->UID] = row;
    auto clip = std::make_shared<engine::audio::AudioClip>();
    clip->SetPath(row->SoundClip);
    ResourceCacheEntry entry;
    entry.SetAsset(clip, typeid(engine::audio::AudioClip));
    // The clip is cached under the path named in the row, so the sound can be found without
    // loading a file.
    ResourceCache::Add(row->SoundClip, std::move(entry));
    SingletonHelper<ISoundTable>::SetInstance(&sounds);

    ASSERT_NE(ShowOne(Entry(kGoldItem, 5)), nullptr);
    Step();
    // The backend's list is never emptied, so it holds 1 entry after the first popup and 2 after
    // the second.
    ASSERT_EQ(audio->GetPlayed().size(), 1u);
    TapOk(*Shown<KXPopup_ItemGetResult>(PopupKind::ItemGetResult));
    Step(3);
    auto data = std::make_shared<KXPopup_ItemListGetResult::ItemListGetResultData>();
    data->entries = {Entry(kGoldItem, 10), Entry(kMaterialItem, 2)};
    PopupHelper::OpenPopup(data);
    Step(2);
    EXPECT_EQ(audio->GetPlayed().size(), 2u);
    for (const auto& played : audio->GetPlayed()) {
        EXPECT_EQ(played.clip, row->SoundClip);
    }

    // The table is a local object known to the singleton by its address, so it is withdrawn before
    // the test returns. The manager goes next, and an empty backend then replaces the one holding
    // this test's records.
    SingletonHelper<ISoundTable>::ClearInstance();
    SingletonHelper<KXSoundManager>::Destroy();
    engine::audio::AudioBackend::Install(std::make_shared<engine::audio::NullAudioBackend>());
}

}  // namespace
}  // namespace kx::test
