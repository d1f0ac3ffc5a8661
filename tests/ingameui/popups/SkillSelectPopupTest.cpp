/*
 * Drives the popup that offers a choice of skills: icons fly from a box to their items, the items
 * appear, and a tap or the Close button answers. The popup keeps one item for each selectable
 * skill, in the order of that list, and an offer only decides which of them show. Open passes the
 * offer and writes the answers to a log, Land runs past the flights, and a tap on an item comes
 * after it because items with a flying icon are still hidden. The last test goes through
 * IngamePopupRequests instead and receives the same answers in a single callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kFocusSkill = 89089;

// Five selectable skills (the tutorial's focus skill among them); the box opens below the window.
class SkillSelectPopupTest : public IngamePopupFixture {
protected:
    void SetUp() override {
        IngamePopupFixture::SetUp();
        // The order matters to the tests: the focus skill stands at index 1, before 902, and the
        // visible items are listed in this order.
        GameConstants::SelectableSkillUIDs = {901, kFocusSkill, 902, 903, 904};
        for (std::uint32_t uid : GameConstants::SelectableSkillUIDs) {
            items.AddSkill(uid, SkillEffectType::BlockChangeRedToChip01);
        }
    }

    // The returned data is the object the popup works on, so a test can read the chosen target
    // position from it after the pick. The expectation is non-fatal because a fatal assertion
    // cannot be used in a function that returns a value.
    std::shared_ptr<KXPopup_SkillSelect::SkillSelectData> Open(std::vector<std::uint32_t> candidates) {
        auto data = std::make_shared<KXPopup_SkillSelect::SkillSelectData>();
        data->startWorldPosition = kBoxPosition;
        data->candidateSkillUids = std::move(candidates);
        data->SetCallbacks(
            [this](PopupData& answer) {
                log.push_back(
                    "picked " +
                    std::to_string(
                        static_cast<KXPopup_SkillSelect::SkillSelectData&>(answer).selectedSkillUid));
            },
            [this](PopupData&) { log.push_back("declined"); });
        EXPECT_TRUE(PopupHelper::OpenPopup(data));
        return data;
    }
    KXPopup_SkillSelect* Popup() const {
        return PopupHelper::GetPopup<KXPopup_SkillSelect>(PopupKind::SkillSelect);
    }
    KXUISelectSkillObject* Item(std::uint32_t uid) const { return Popup()->FindSkillObject(uid); }
    // Lists the active items in the popup's own order, whatever the order of the candidates.
    std::vector<std::uint32_t> VisibleItems() const {
        std::vector<std::uint32_t> shown;
        for (const auto& item : Popup()->SkillObjects()) {
            if (item->GetActive()) {
                shown.push_back(item->SkillDataID());
            }
        }
        return shown;
    }
    // Past every flight.
    void Land() { Step(8); }

    static constexpr engine::Vec3 kBoxPosition{0, -500, 0};
};

TEST_F(SkillSelectPopupTest, OnlyTheCandidatesAppearEachAfterItsIconHasFlownToIt) {
    Open({902, kFocusSkill});
    EXPECT_TRUE(VisibleItems().empty()) << "hidden while their icons fly";
    EXPECT_TRUE(Popup()->GetIconMover(0)->GetNode().IsActiveSelf());
    EXPECT_TRUE(Popup()->GetIconMover(1)->GetNode().IsActiveSelf());
    // Icons are handed out by candidate index, so two candidates use movers 0 and 1 and leave 2
    // idle.
    EXPECT_FALSE(Popup()->GetIconMover(2)->GetNode().IsActiveSelf());
    EXPECT_EQ(Popup()->GetIconMover(0)->GetTransform().GetPosition(), kBoxPosition);
    Land();
    // The offer was 902 first, yet the focus skill leads, as it does in the list of selectable
    // skills.
    EXPECT_EQ(VisibleItems(), (std::vector<std::uint32_t>{kFocusSkill, 902}));
    EXPECT_FALSE(Popup()->GetIconMover(0)->GetNode().IsActiveSelf());
    EXPECT_EQ(LabelText(Item(902)->GetNode().Find("Label")), "?");
}

struct SideCase {
    const char* name;
    std::vector<std::uint32_t> candidates;
};

class SkillSelectSideTest : public SkillSelectPopupTest, public ::testing::WithParamInterface<SideCase> {};

// Runs before any Step, with the icons still at the start of their curves. The item's icon
// position can be read while the item is hidden, and it is the end point of the flight.
TEST_P(SkillSelectSideTest, EvenCandidatesBowLeftOfTheirFlightAndOddOnesRight) {
    const SideCase& c = GetParam();
    Open(c.candidates);
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
        SCOPED_TRACE(i);
        const KXUISelectSkillIconMover* mover = Popup()->GetIconMover(static_cast<int>(i));
        const engine::Vec3 end = Item(c.candidates[i])->GetIconWorldPos();
        const engine::Vec3 d = end - kBoxPosition;
        // The first control point is measured from the middle of the straight line to the item.
        // What remains is the sideways push alone.
        const engine::Vec3 bow = mover->GetControl1() - (kBoxPosition + d * 0.5f);
        // The z part of the cross product of flight and bow. For a flight straight up, d = (0,
        // 500), and a bow of (-10, 0), it is 0 * 0 - 500 * -10 = 5000, so positive means left.
        const float side = d.x * bow.y - d.y * bow.x;  // > 0: left of the flight
        EXPECT_EQ(side > 0, i % 2 == 0);
        EXPECT_NEAR(std::sqrt(bow.x * bow.x + bow.y * bow.y), kCurveFactor, 1e-3);
        // The second control point is measured from a third of the way along, and must be left
        // with the same push as the first.
        const engine::Vec3 bow2 = mover->GetControl2() - (kBoxPosition + d * (1.0f / 3.0f));
        EXPECT_NEAR(bow2.x, bow.x, 1e-3) << "both inner points are pushed out alike";
        EXPECT_NEAR(bow2.y, bow.y, 1e-3);
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SkillSelectSideTest,
                         ::testing::Values(SideCase{"Two", {901, 902}}, SideCase{"Three", {901, 902, 903}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillSelectPopupTest, CandidatesBeyondTheFlyingIconsAppearAtOnce) {
    Open({901, 902, 903, 904});
    // Three icons can fly, so the fourth candidate, at index 3, has none to wait for.
    EXPECT_EQ(VisibleItems(), std::vector<std::uint32_t>{904});
    Land();
    EXPECT_EQ(VisibleItems(), (std::vector<std::uint32_t>{901, 902, 903, 904}));
}

// Positions are taken once during the flight and once after it. They must match exactly, so
// showing the hidden items may not shift the row; otherwise the icons would land beside their
// items.
TEST_F(SkillSelectPopupTest, EveryItemAppearsWhereItsIconLanded) {
    Open({901, 902, 903, 904});
    std::vector<engine::Vec3> targets;
    for (std::uint32_t uid : {901u, 902u, 903u, 904u}) {
        targets.push_back(Item(uid)->GetIconWorldPos());
    }
    Land();
    std::vector<engine::Vec3> shown;
    for (std::uint32_t uid : {901u, 902u, 903u, 904u}) {
        shown.push_back(Item(uid)->GetIconWorldPos());
    }
    EXPECT_EQ(shown, targets);
    EXPECT_NE(shown[0], shown[3]) << "side by side, not on top of each other";
}

TEST_F(SkillSelectPopupTest, TappingAnItemPicksItsSkillAtItsPlace) {
    auto data = Open({901, 903});
    Land();
    // This is the position of the item itself, not of its icon, and it is taken before the tap
    // closes the popup.
    const engine::Vec3 place = Item(903)->GetTransform().GetPosition();
    Tap(Item(903)->GetNode().Find("Icon"));
    EXPECT_EQ(log, std::vector<std::string>{"picked 903"});
    EXPECT_EQ(data->targetWorldPosition, place);
    // A pick closes the popup at once, with no Step in between, while the tests of Close run
    // Step(10) first.
    EXPECT_FALSE(Shown(PopupKind::SkillSelect));
}

TEST_F(SkillSelectPopupTest, TheBackKeyDoesNothingAndCloseDeclines) {
    Open({901});
    Land();
    PressBack();
    EXPECT_TRUE(Shown(PopupKind::SkillSelect));
    // Still empty, so the back key neither closes the popup nor counts as a refusal.
    EXPECT_TRUE(log.empty());
    Tap(Button(PopupKind::SkillSelect, "Close"));
    Step(10);
    EXPECT_FALSE(Shown(PopupKind::SkillSelect));
    EXPECT_EQ(log, std::vector<std::string>{"declined"});
}

TEST_F(SkillSelectPopupTest, OnlyTheFocusSkillsItemCarriesTheTutorialMarker) {
    // The focus skill is not offered here, yet its item must exist and carry the marker: items are
    // made for every selectable skill, not only for candidates.
    Open({901});
    for (const auto& item : Popup()->SkillObjects()) {
        EXPECT_EQ(item->GetTutorialFocusName(),
                  item->SkillDataID() == kFocusSkill ? GameConstants::TutorialSkillFocusName : "")
            << item->SkillDataID();
    }
    EXPECT_EQ(Popup()->SkillObjects().size(), GameConstants::SelectableSkillUIDs.size());
    EXPECT_EQ(Popup()->SkillObjects()[1]->GetNode().GetName(), "UISkillObject_1");
}

TEST_F(SkillSelectPopupTest, ASecondOfferReusesTheItemsAndShowsOnlyItsCandidates) {
    Open({901, 902});
    Land();
    // Item 903 is not part of the first offer but exists already; the same pointer after the
    // second one shows that the items were kept.
    KXUISelectSkillObject* first = Item(903);
    // The pick closes the first offer, so the second one opens the popup anew.
    Tap(Item(901)->GetNode().Find("Icon"));
    Open({903});
    EXPECT_EQ(Item(903), first);
    EXPECT_TRUE(Popup()->GetIconMover(0)->GetNode().IsActiveSelf()) << "its icon flies again";
    Land();
    // The items of 901 and 902, visible after the first offer, must be hidden again.
    EXPECT_EQ(VisibleItems(), std::vector<std::uint32_t>{903});
}

TEST_F(SkillSelectPopupTest, TheInputStatesRequestHearsThePickOrTheRefusal) {
    struct Answer {
        bool confirmed;
        std::uint32_t skill;
        engine::Vec3 target;
    };
    std::vector<Answer> answers;
    // Captures the answers by reference, so the vector must outlive both requests.
    const auto record = [&](bool confirmed, std::uint32_t skill, engine::Vec3 target) {
        answers.push_back({confirmed, skill, target});
    };
    ASSERT_TRUE(IngamePopupRequests::OpenSkillSelect(kBoxPosition, {902}, record));
    Land();
    const engine::Vec3 place = Item(902)->GetTransform().GetPosition();
    Tap(Item(902)->GetNode().Find("Icon"));
    ASSERT_TRUE(IngamePopupRequests::OpenSkillSelect(kBoxPosition, {902}, record));
    Land();
    Tap(Button(PopupKind::SkillSelect, "Close"));
    Step(10);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].confirmed);
    EXPECT_EQ(answers[0].skill, 902u);
    EXPECT_EQ(answers[0].target, place);
    EXPECT_FALSE(answers[1].confirmed);
    // A refusal reports skill 0; its target is left unchecked.
    EXPECT_EQ(answers[1].skill, 0u);
}

}  // namespace
}  // namespace kx::testing
