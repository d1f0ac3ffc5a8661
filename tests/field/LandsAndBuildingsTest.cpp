/*
 * Plays the town screen from land records to pixels: how cells and buildings are laid out, and
 * what taps and drags on them change. A test first writes the land list with Lands, then calls
 * EnterField, which draws from those records, and only then touches the screen. Results are
 * checked on both sides, in the saved user's records and in the cells and buildings on show. Since
 * the display follows through queued refreshes and flights, tests run frames with Step before they
 * read it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/widgets/KXUIFieldAchieveHighBuildingUI.h"
#include "localserver/packets/LandPackets.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

class LandsAndBuildingsTest : public FieldFixture {
protected:
    // Owns the first lands with those grades (-1: empty) and opens the land at list index `open`.
    void Lands(const std::vector<int32_t>& grades, int open = -1) {
        SetLands(grades);
        // `open` is a list index while land ids start at 1, so open = 2 opens land 3. The type
        // goes into the saved record and into the state alike, so that the two agree when the
        // field is entered.
        if (open >= 0) {
            savedUser().LandDataList[static_cast<size_t>(open)].LandOwnType =
                static_cast<int32_t>(LandOwnType::Open);
            state().GetLandAt(open)->LandOwnType = LandOwnType::Open;
        }
    }
    int64_t Material() const { return savedUser().Material; }
};

TEST_F(LandsAndBuildingsTest, CellsShowEveryLandRecordAndHideTheUnopenedOnes) {
    // Land 1 is owned with a grade 3 building, land 2 is owned but empty, and index 2 makes land 3
    // the open one. Land 4 stands for the rest of the 20, which stay hidden.
    Lands({3, -1}, 2);
    EnterField();

    ASSERT_EQ(Main().m_UILandInfo->GetCells().size(), 20u);
    EXPECT_TRUE(Cell(1).GetActive());
    EXPECT_TRUE(Cell(3).GetActive()) << "open land";
    EXPECT_FALSE(Cell(4).GetActive()) << "hidden land";
    EXPECT_TRUE(BuildingOn(1).m_BuildingRootGroup->IsActiveSelf());
    EXPECT_FALSE(BuildingOn(2).m_BuildingRootGroup->IsActiveSelf()) << "owned land without a building";
    EXPECT_EQ(BuildingOn(1).m_Picture.level->GetText(), "4") << "grade 3 is level 4";
}

// The level is written in the picture's lower right corner: the number of a one- or two-digit level stays
// inside the picture and off its middle, where the house stands.
TEST_F(LandsAndBuildingsTest, ABuildingsLevelStandsInThePicturesCornerClearOfTheHouse) {
    // Grades 0 and 19 read as levels 1 and 20, one case for each number of digits.
    Lands({0, 19});
    EnterField();

    for (int32_t landId : {1, 2}) {
        const BuildingPicture& picture = BuildingOn(landId).m_Picture;
        const engine::ui::Rect house = picture.sprite->GetWorldCorners();
        const engine::ui::Rect box = picture.level->GetWorldCorners();
        // The label's box can be larger than the number in it, so the check builds the rectangle
        // of the printed text around the box's centre. `scale` turns picture units into world
        // units: a picture drawn at half of kSize halves the printed size too.
        const engine::ui::Vec2 printed = picture.level->GetPrintedSize();
        const float scale = house.Width() / static_cast<float>(BuildingPicture::kSize);
        const float centreX = (box.x0 + box.x1) * 0.5f, centreY = (box.y0 + box.y1) * 0.5f;
        const engine::ui::Rect text{centreX - printed.x * 0.5f * scale, centreY - printed.y * 0.5f * scale,
                                    centreX + printed.x * 0.5f * scale, centreY + printed.y * 0.5f * scale};
        const std::string what = "level " + picture.level->GetText();
        EXPECT_GE(text.x0, (house.x0 + house.x1) * 0.5f) << what << " keeps right of the middle";
        // World y grows upwards, so y1 is the text's upper edge; keeping it under the picture's
        // centre keeps the whole number in the lower half.
        EXPECT_LE(text.y1, (house.y0 + house.y1) * 0.5f) << what << " keeps below the middle";
        EXPECT_LE(text.x1, house.x1) << what;
        EXPECT_GE(text.y0, house.y0) << what;
    }
}

// The best-building badge's level and bonus once lay under the first land, which drew over them.
TEST_F(LandsAndBuildingsTest, TheBestBuildingBadgesCaptionsStayClearOfEveryLandAndOnTheScreen) {
    Lands({3, 3});
    EnterField();
    const KXUIFieldAchieveHighBuildingUI& badge = *Main().m_AchieveHighBuildingUI;
    for (const engine::ui::UILabel* caption : {badge.m_Label, badge.m_LevelLebel}) {
        const engine::ui::Rect box = caption->GetWorldCorners();
        // The captions are measured in two spaces: screen pixels for the 720-wide limit here,
        // world units for the overlap with the lands below.
        const engine::ui::Vec2 lowLeft = ScreenOf({box.x0, box.y0, 0});
        const engine::ui::Vec2 highRight = ScreenOf({box.x1, box.y1, 0});
        EXPECT_GE(lowLeft.x, 0) << caption->GetNode().GetName();
        EXPECT_LE(highRight.x, 720) << caption->GetNode().GetName();
        for (int32_t landId = 1; landId <= 20; ++landId) {
            // Hidden cells draw nothing, so a caption may share their place.
            if (!Cell(landId).GetActive()) {
                continue;
            }
            const engine::ui::Rect land = Cell(landId).m_LandSprite->GetWorldCorners();
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // boxes that merely touch at an edge pass.
            const bool overlaps =
                box.x0 < land.x1 && land.x0 < box.x1 && box.y0 < land.y1 && land.y0 < box.y1;
            EXPECT_FALSE(overlaps) << caption->GetNode().GetName() << " lies under land " << landId;
        }
    }
}

// A new account owns lands 1, 2 and 6 with 7 open: two columns of the five, two rows, all on the screen.
TEST_F(LandsAndBuildingsTest, EachLandKeepsItsColumnAndRowAndTheShownOnesFitTheScreen) {
    Lands({0, -1});
    // Indices 5 and 6 are lands 6 and 7, the first two places of the second row of five. Both the
    // saved record and the state are changed before EnterField lays out the cells.
    for (int index : {5, 6}) {
        const LandOwnType type = index == 5 ? LandOwnType::Own : LandOwnType::Open;
        savedUser().LandDataList[static_cast<size_t>(index)].LandOwnType = static_cast<int32_t>(type);
        state().GetLandAt(index)->LandOwnType = type;
    }
    EnterField();

    const auto position = [this](int32_t landId) { return Cell(landId).GetTransform().GetLocalPosition(); };
    // Lands keep their places in the grid of five even though lands 3 to 5 are hidden: land n + 5
    // stands under land n, so 6 is under 1 and 7 under 2.
    EXPECT_EQ(position(6).x, position(1).x) << "land 6 stands below land 1";
    EXPECT_EQ(position(7).x, position(2).x) << "land 7 stands below land 2";
    EXPECT_LT(position(6).y, position(1).y);
    EXPECT_EQ(position(2).y, position(1).y);
    // World units are those of the 720-wide reference screen, centred on 0.
    const float halfLand =
        0.5f * static_cast<float>(Cell(1).m_DefaultLandSize) * Main().m_UILandInfo->GetLandScale();
    for (int32_t landId : {1, 2, 6, 7}) {
        const float x = Cell(landId).GetTransform().GetPosition().x;
        EXPECT_GE(x - halfLand, -360.0f) << "land " << landId;
        EXPECT_LE(x + halfLand, 360.0f) << "land " << landId;
    }
}

// A town of three, four or five columns shrinks so that no land covers the buttons at the screen's sides.
class WideTownTest : public LandsAndBuildingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(WideTownTest, TheLandsStayBetweenTheSideButtons) {
    const int columns = GetParam();
    Lands({0});
    // Owning the last land of the wanted width is enough to widen the town. For four columns that
    // is index 3, land 4, while the lands between it and land 1 are left as they were.
    const size_t last = static_cast<size_t>(columns - 1);
    savedUser().LandDataList[last].LandOwnType = static_cast<int32_t>(LandOwnType::Own);
    state().GetLandAt(static_cast<int32_t>(last))->LandOwnType = LandOwnType::Own;
    EnterField();

    // The side buttons are 100 wide.
    const float innerEdge = Main().m_ButtonBar->Find("Setting")->GetTransform().GetPosition().x - 50.0f;
    // The default land size is unscaled, so it is multiplied by the scale the land view chose for
    // this width before it is compared with world positions.
    const float halfLand =
        0.5f * static_cast<float>(Cell(1).m_DefaultLandSize) * Main().m_UILandInfo->GetLandScale();
    for (const KXUILandInfoObject* cell : Main().m_UILandInfo->GetCells()) {
        if (cell->GetActive()) {
            const float x = cell->GetTransform().GetPosition().x;
            EXPECT_GE(x - halfLand, -innerEdge) << "land " << cell->LandID();
            EXPECT_LE(x + halfLand, innerEdge) << "land " << cell->LandID();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, WideTownTest, ::testing::Values(2, 3, 4, 5));

TEST_F(LandsAndBuildingsTest, TappingTheOpenLandBuysItAtTheShownPrice) {
    Lands({0}, 1);
    savedUser().IsCanBuyLand = 1;
    // The material is held in the saved user and in the state, so both are set together. 10 does
    // not cover the price of 20, yet the buy group shows: it appears once buying is unlocked,
    // whatever the material.
    savedUser().Material = state().Material = 10;
    EnterField();
    ASSERT_EQ(Cell(2).BuyPrice(), 20) << "the price of the second owned land";
    EXPECT_TRUE(Cell(2).m_BuyGroup->IsActiveSelf());

    savedUser().Material = state().Material = 20;
    TapLand(2);
    // The purchase reaches the saved record through the tap, but the cells are redrawn by a queued
    // refresh, which needs a frame.
    Step();

    EXPECT_TRUE(LandAt(2).IsOwn());
    EXPECT_EQ(Material(), 0);
    EXPECT_TRUE(Cell(2).IsOwn()) << "the queued refresh redrew the lands";
    EXPECT_EQ(Cell(3).BuyPrice(), 30) << "every cell shows the next price";
}

TEST_F(LandsAndBuildingsTest, TooLittleMaterialOrLockedBuyingSendsNothing) {
    Lands({0}, 1);
    // 100 is more than the price, so the locked buying is the only thing left to refuse the first
    // tap.
    savedUser().Material = state().Material = 100;
    EnterField();

    TapLand(2);
    EXPECT_FALSE(LandAt(2).IsOwn()) << "land buying is not unlocked yet";
    EXPECT_FALSE(Cell(2).m_BuyGroup->IsActiveSelf());

    savedUser().IsCanBuyLand = 1;
    // 19 is one below the price of 20, the largest amount that must still be refused; the saved
    // material has to stay untouched.
    savedUser().Material = state().Material = 19;
    TapLand(2);
    Step();
    EXPECT_FALSE(LandAt(2).IsOwn());
    EXPECT_EQ(Material(), 19);
}

TEST_F(LandsAndBuildingsTest, CollectedGoldFliesToTheGoodsBar) {
    Lands({0});
    EnterField();
    const int64_t shownBefore = KXUIGoodsInfo::Get()->GetShownGold();
    // 100 seconds at one gold a second make 100 gold ready, enough for the ready badge but not for
    // the full one.
    Advance(100);
    Step();
    EXPECT_TRUE(BuildingOn(1).m_GoldGetGroup->IsActiveSelf()) << "the gold-ready badge";
    EXPECT_FALSE(BuildingOn(1).m_GoldMaxGroup->IsActiveSelf());

    TapLand(1);
    // The saved gold starts at 500 and rises to 600 with the tap itself, while the bar still shows
    // the old number because its flight has only begun.
    EXPECT_EQ(savedUser().Gold - 500, 100) << "one gold a second";
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetShownGold(), shownBefore) << "the bar counts up as pieces arrive";
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetRunningFlightCount(), 1);

    ASSERT_TRUE(StepUntilFlightsLand());
    EXPECT_EQ(KXUIGoodsInfo::Get()->GetShownGold(), shownBefore + 100);
    EXPECT_FALSE(BuildingOn(1).m_GoldGetGroup->IsActiveSelf()) << "the timer restarted";
}

TEST_F(LandsAndBuildingsTest, FullStorageShowsTheGoldFullBadge) {
    Lands({0});
    EnterField();
    // 600 seconds are enough to fill this building's storage, so the full badge joins the ready
    // badge instead of replacing it.
    Advance(600);
    Step();
    EXPECT_TRUE(BuildingOn(1).m_GoldGetGroup->IsActiveSelf());
    EXPECT_TRUE(BuildingOn(1).m_GoldMaxGroup->IsActiveSelf());
}

// One drag from land to land, with the saved grades expected after it. `open` counts from 0 like
// the list, while `fromLand` and `toLand` are land ids that start at 1.
struct DropCase {
    const char* name;
    std::vector<int32_t> grades;  // per owned land, in list order; -1: empty
    int open;                     // list index of an open land, -1: none
    int32_t fromLand;
    int32_t toLand;
    std::vector<int32_t> expected;  // the first saved lands' grades afterwards
};

class BuildingDropTest : public LandsAndBuildingsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BuildingDropTest, DropOnANearbyLand) {
    const DropCase& c = GetParam();
    Lands(c.grades, c.open);
    EnterField();

    DragLand(c.fromLand, c.toLand);
    // The frames let the dropped building settle, as the checks below want it back at the centre
    // of its cell.
    Step(5);

    std::vector<int32_t> grades = SavedGrades();
    // The saved list covers more lands than a case describes, so it is cut to the expected length
    // before the comparison.
    grades.resize(c.expected.size());
    EXPECT_EQ(grades, c.expected);
    // Runs over the owned lands only. The locked-land case expects three grades but owns two
    // lands, so its third is checked in the saved list alone.
    for (size_t i = 0; i < c.grades.size(); ++i) {
        const KXUIBuildingObject& building = BuildingOn(static_cast<int32_t>(i + 1));
        EXPECT_FALSE(building.IsDragging());
        EXPECT_NEAR(building.GetLocalPosition().x, 0, 0.01f) << "land " << i + 1 << " rests on its cell";
        EXPECT_NEAR(building.GetLocalPosition().y, 0, 0.01f) << "land " << i + 1 << " rests on its cell";
        // An empty land is grade -1 in the records but building id 0 on the screen, so -1 must not
        // go through BuildingOfGrade.
        EXPECT_EQ(building.BuildingID(), c.expected[i] < 0 ? 0 : BuildingOfGrade(c.expected[i]))
            << "land " << i + 1 << " shows the saved building";
    }
}

// Equal grades merge on the target land and empty the source: 4 on 4 leaves -1 and 5. Grade 19 is
// the top, so 18 on 18 still merges into it while 19 on 19 is refused; unequal grades swap. The
// last argument names each test after its case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingDropTest,
                         ::testing::Values(DropCase{"MoveToEmptyLand", {2, -1}, -1, 1, 2, {-1, 2}},
                                           DropCase{"SwapDifferentGrades", {2, 5}, -1, 1, 2, {5, 2}},
                                           DropCase{"MergeEqualGrades", {4, 4}, -1, 1, 2, {-1, 5}},
                                           DropCase{
                                               "MergeBelowTheTopMakesTheTop", {18, 18}, -1, 2, 1, {19, -1}},
                                           DropCase{"TopPairIsRefused", {19, 19}, -1, 1, 2, {19, 19}},
                                           DropCase{"TopOnLowerIsSwapped", {19, 3}, -1, 1, 2, {3, 19}},
                                           DropCase{"OntoItselfIsRefused", {4, 4}, -1, 1, 1, {4, 4}},
                                           DropCase{"OntoALockedLandIsRefused", {4, 4}, 2, 2, 3, {4, 4, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandsAndBuildingsTest, EmptyLandCannotBePickedUp) {
    Lands({-1, 3});
    EnterField();
    DragLand(1, 2);
    Step(5);
    // Land 1 has nothing to carry, so the building on the target land keeps its grade.
    EXPECT_EQ(SavedGrades()[1], 3);
    EXPECT_FALSE(BuildingOn(1).IsCarried());
}

TEST_F(LandsAndBuildingsTest, WhileDraggingOnlyTheNearestOwnedLandAndTheEqualBuildingsAreMarked) {
    Lands({4, 4, 2});
    EnterField();
    const engine::ui::Vec2 from = ScreenOfLand(1);
    const engine::ui::Vec2 to = ScreenOfLand(3);
    // The drag is sent touch by touch because the marks exist only while the finger is down. The
    // last move ends 10 pixels beside land 3's centre, which makes land 3 the nearest.
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, from);
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved, {(from.x + to.x) / 2 + 60, from.y});
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved, {to.x - 10, to.y});

    EXPECT_TRUE(BuildingOn(1).IsDragging());
    // The two marks answer different questions: land 2 holds the same grade 4 as the carried
    // building and could merge, while land 3 with grade 2 is merely where a drop would go now.
    EXPECT_TRUE(BuildingOn(2).m_BuildingIndicatorSprite->IsEnabled()) << "same building";
    EXPECT_FALSE(BuildingOn(3).m_BuildingIndicatorSprite->IsEnabled());
    EXPECT_TRUE(BuildingOn(3).m_DragTargetSprite->IsEnabled()) << "nearest owned land";
    EXPECT_FALSE(BuildingOn(2).m_DragTargetSprite->IsEnabled());
    EXPECT_GT(BuildingOn(1).m_Picture.sprite->GetDepth(), 1000) << "the carried building draws on top";

    // Lifting the finger must take away the marks and the raised depth at once, as no frame runs
    // before the checks.
    camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, {to.x - 10, to.y});
    EXPECT_FALSE(BuildingOn(2).m_BuildingIndicatorSprite->IsEnabled());
    EXPECT_FALSE(BuildingOn(3).m_DragTargetSprite->IsEnabled());
    EXPECT_LT(BuildingOn(1).m_Picture.sprite->GetDepth(), 1000);
}

TEST_F(LandsAndBuildingsTest, EqualDistanceGoesToTheLandRegisteredFirst) {
    // Buildings are made on a bare map without entering the field, so that their positions and the
    // order in which they register are fully under the test's control.
    Node* map = Node::Create("Map");
    KXUIBuildingObject* first = KXUIBuildingObject::Build(*map, 200);
    KXUIBuildingObject* second = KXUIBuildingObject::Build(*map, 200);
    KXUIBuildingObject* carried = KXUIBuildingObject::Build(*map, 200);
    first->GetTransform().SetLocalPosition({-100, 0, 0});
    second->GetTransform().SetLocalPosition({100, 0, 0});
    carried->GetTransform().SetLocalPosition({0, -1000, 0});
    first->Set(true, 1, 0, 0);
    second->Set(true, 2, 0, 0);
    carried->Set(true, 3, BuildingOfGrade(0), 0);
    // The search starts from the transfer root, not from the cell. From (0, 300) the lands at x =
    // -100 and x = 100 are both about 316 away and the carried building's own cell is 1300 away,
    // so only the order of registration can decide between the first two.
    carried->m_TransferRoot->GetTransform().SetPosition({0, 300, 0});

    EXPECT_EQ(carried->FindNearestOwnedLand(), first);
    // With both near lands no longer owned, distance stops mattering for them and the far cell of
    // its own is the only candidate.
    second->Set(false, 2, 0, 0);
    first->Set(false, 1, 0, 0);
    EXPECT_EQ(carried->FindNearestOwnedLand(), carried) << "only its own cell is owned";
}

}  // namespace
}  // namespace kx::test
