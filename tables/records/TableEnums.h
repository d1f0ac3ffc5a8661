/*
 * Gives table columns typed values, and declares the tag support that lets row descriptions refer
 * to them by enum type. The enums defined here use int32_t and spell out their numbers, so
 * inserting a line in the middle does not silently renumber what follows. Each has an enumerator
 * at 0, so a zeroed field holds a named value, though that value is not always None. A fixed
 * underlying type also lets a field hold an integer with no enumerator, so a switch over table
 * data needs a path for unknown values.
 */
#pragma once

#include <cstdint>

#include "foundation/kinds/BlockKinds.h"
#include "foundation/sound/SoundType.h"
#include "tables/TagType.h"

// Enumerations stored in the tables (the board's kinds, the building grade and the sound type are
// declared in the layers that own them and only registered here). The board, the local server, the loading
// screen, the skills, the shop, the sound service and the tutorial share these definitions.
namespace kx {

// These numbers are repeated next to the names in the KX_TAG_ENUM_DEFINE entry; change both
// together, or text and integer forms of the same item type will disagree.
enum class ItemType : int32_t {
    None = 0,
    Building = 1,
    Consume = 2,
    Gold = 3,
    Material = 4,
    UpgradeFreeMakeBuilding = 5
};
enum class RewardDropType : int32_t { None = 0, Assign = 1, Random = 2 };
// None is the only named value, so a comparison against it separates just "none" from "some
// unnamed number".
enum class RandomDropItemType : int32_t { None = 0 };
// There is no None: a zeroed field means Immediate, so a missing value cannot be told from a
// deliberate one.
enum class PaymentsType : int32_t { Immediate = 0, Mail = 1 };
enum class QuestType : int32_t { Normal = 0 };
enum class AIPointType : int32_t { MakeBlock = 0, GimmickHit = 1 };
// KXLayerCellInfo starts from None, the single enumerator, so its other fields carry what
// distinguishes one default cell from another.
enum class CellType : int32_t { None = 0 };
enum class FullstepDownNodeType : int32_t { None = 0, Start = 1 };
enum class FieldListKind : int32_t { Normal = 0 };

enum class StageDifficulty : int32_t { Normal = 0, Hard = 1 };

// Zero is a real achievement, AccumGold, so code must not treat 0 as "no achievement".
enum class AchievementType : int32_t {
    AccumGold = 0,
    BuildingHighLevel = 1,
    OwnLandCount = 2,
    ClearNormalModeCount = 3
};
enum class LoadingType : int32_t { None = 0, Logo = 1, Intro = 2, FieldToSingle = 3, SingleToField = 4 };

enum class SkillApplyType : int32_t { Immediate = 0, BlockTouchAll = 1, BlockTouchTwiceAll = 2 };
// Related effects are not numbered side by side: MoveGravity is 5 and ReverseMoveGravity is 10,
// while the two BlockDestroy effects are 0 and 9. Test for the individual values rather than a
// numeric range.
enum class SkillEffectType : int32_t {
    BlockDestroyOnce = 0,
    BlockChangeRedToChip01 = 1,
    BlockChangeSkyToChip02 = 2,
    BlockChangeChip02ToChip04 = 3,
    BlockExchange = 4,
    MoveGravity = 5,
    BlockChangeUpgradeOnce = 6,
    BlockChangeUpgradeRandom = 7,
    ShuffleBlockAndBuilding = 8,
    BlockDestroy1And2Building = 9,
    ReverseMoveGravity = 10
};

enum class ShopType : int32_t { InApp = 0, Building = 1 };
enum class ItemBuyType : int32_t { Continue = 0, Once = 1 };
enum class InAppShopType : int32_t { Simple = 0, Bundle = 1 };
enum class ShopStickerType : int32_t { None = 0, Bestvalue = 1, MostPopular = 2 };

// Three states, so do not reduce it to a bool: Immediate and Complete are both non-zero but remain
// distinct choices.
enum class TutorialCompleteSendType : int32_t { NotSend = 0, Immediate = 1, Complete = 2 };
enum class TutorialStartConditionType : int32_t {
    OnlyExplain = 0,
    IngameStageStart = 1,
    EnterField = 2,
    BuyLand = 3
};
enum class TutorialStartRewardType : int32_t { Reward = 0, ConsumeItem = 1 };
// Zero is ClickOperator, so a sequence whose action was never set looks like one waiting for that
// click. DontComplete is a separate value, 12, and has to be chosen explicitly.
enum class TutorialActionType : int32_t {
    ClickOperator = 0,
    ClickButton = 1,
    SwapBlock = 2,
    UseItem = 3,
    SelectSkill = 4,
    SelectCompleteSkill = 5,
    UseSkill = 6,
    SelectItem = 7,
    ShowBlockInfo = 8,
    EndTurn = 9,
    OnemoreTime = 10,
    ReadyInput = 11,
    DontComplete = 12,
    BuildingMergeComplete = 13,
    BuildingBuyComplete = 14
};
enum class TutorialIndicatorType : int32_t { Round = 0, Rectangle = 1, Target = 2 };
// Middle is 3, after Bottom, so the numbers do not follow the order from top to bottom and must
// not be used to compare positions.
enum class TutorialAnchorType : int32_t { None = 0, Top = 1, Bottom = 2, Middle = 3 };
enum class TutorialOperatorAppearType : int32_t { None = 0, Appear = 1, Focus = 2 };
enum class TutorialOperatorDisappearType : int32_t { None = 0, Disappear = 1, UnFocus = 2 };
// MaxCount is the number of locations, not a location. Valid indexes are 0 to 2, so an array sized
// by it has exactly one slot each for Left, Right and Center.
enum class TutorialTalkerLocationType : int32_t { Left = 0, Right = 1, Center = 2, MaxCount = 3 };
enum class TutorialEmoticonType : int32_t {
    None = 0,
    Happy = 1,
    Heart = 2,
    Exclamation = 3,
    Question = 4,
    Angry = 5,
    Sweat = 6,
    MentalBreak = 7
};
enum class TutorialTalkerAnimationType : int32_t { None = 0, NormalUpDown = 1, FastLeftRight = 2 };
enum class TutorialTalkerAppearType : int32_t { None = 0, Appear = 1 };
enum class TutorialTalkerDisappearType : int32_t { None = 0, Disappear = 1 };
// UnFocus is an explicit action with its own value, distinct from None, so the two must not be
// merged into one "not focused" case.
enum class TutorialTalkerFocusType : int32_t { None = 0, Focus = 1, UnFocus = 2 };

// Each declaration in this list is matched by a KX_TAG_ENUM_DEFINE in TableEnums.cpp, which
// supplies the name and number pairs. Enums that come from the foundation headers appear too, so
// these includes must stay above the list.
KX_TAG_ENUM_DECLARE(ItemType)
KX_TAG_ENUM_DECLARE(RewardDropType)
KX_TAG_ENUM_DECLARE(RandomDropItemType)
KX_TAG_ENUM_DECLARE(PaymentsType)
KX_TAG_ENUM_DECLARE(QuestType)
KX_TAG_ENUM_DECLARE(AIPointType)
KX_TAG_ENUM_DECLARE(CellType)
KX_TAG_ENUM_DECLARE(FullstepDownNodeType)
KX_TAG_ENUM_DECLARE(BlockType)
KX_TAG_ENUM_DECLARE(GimmickType)
KX_TAG_ENUM_DECLARE(PropType)
KX_TAG_ENUM_DECLARE(VezidErereBlockType)
KX_TAG_ENUM_DECLARE(FulldownDirType)
KX_TAG_ENUM_DECLARE(SupplyType)
KX_TAG_ENUM_DECLARE(SpawnMode)
KX_TAG_ENUM_DECLARE(MovingWalkType)
KX_TAG_ENUM_DECLARE(StageDifficulty)
KX_TAG_ENUM_DECLARE(BuildingGradeType)
KX_TAG_ENUM_DECLARE(AchievementType)
KX_TAG_ENUM_DECLARE(SkillApplyType)
KX_TAG_ENUM_DECLARE(SkillEffectType)
KX_TAG_ENUM_DECLARE(ShopType)
KX_TAG_ENUM_DECLARE(ItemBuyType)
KX_TAG_ENUM_DECLARE(InAppShopType)
KX_TAG_ENUM_DECLARE(ShopStickerType)
KX_TAG_ENUM_DECLARE(SoundType)
KX_TAG_ENUM_DECLARE(TutorialCompleteSendType)
KX_TAG_ENUM_DECLARE(TutorialStartConditionType)
KX_TAG_ENUM_DECLARE(TutorialStartRewardType)
KX_TAG_ENUM_DECLARE(TutorialActionType)
KX_TAG_ENUM_DECLARE(TutorialIndicatorType)
KX_TAG_ENUM_DECLARE(TutorialAnchorType)
KX_TAG_ENUM_DECLARE(TutorialOperatorAppearType)
KX_TAG_ENUM_DECLARE(TutorialOperatorDisappearType)
KX_TAG_ENUM_DECLARE(TutorialTalkerLocationType)
KX_TAG_ENUM_DECLARE(TutorialEmoticonType)
KX_TAG_ENUM_DECLARE(TutorialTalkerAnimationType)
KX_TAG_ENUM_DECLARE(TutorialTalkerAppearType)
KX_TAG_ENUM_DECLARE(TutorialTalkerDisappearType)
KX_TAG_ENUM_DECLARE(TutorialTalkerFocusType)

}  // namespace kx
