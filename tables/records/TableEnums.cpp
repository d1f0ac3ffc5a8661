/*
 * Pairs enumerator names with their integer values, one KX_TAG_ENUM_DEFINE per enumeration, so
 * that table code has both forms of a value. The names are string literals and the numbers are
 * written by hand, separately from the enum definitions, so the compiler has no reason to notice
 * when the two drift apart. Adding, renaming or renumbering an enumerator therefore means editing
 * its definition and its entry here together. Enums whose definitions live in the foundation layer
 * follow the same rule.
 */
#include "tables/records/TableEnums.h"

#include <string>

namespace kx {

// Names and values do not always share a number. Building_001 is 0, so Building_012 is 11, and
// MatchMerge0 is 9, so MatchMerge20 is 29. A MaxCount entry equals the number of real entries
// before it: 21 for VezidErereBlockType, 20 for BuildingGradeType and 3 for
// TutorialTalkerLocationType. It has to move up when a kind is added, and so do end markers such
// as G_End and FallBlockEnd. Zero is not None everywhere either: SoundType has BGM at 0 and None
// at 3.
KX_TAG_ENUM_DEFINE(ItemType, {"None", 0}, {"Building", 1}, {"Consume", 2}, {"Gold", 3}, {"Material", 4},
                   {"UpgradeFreeMakeBuilding", 5})
KX_TAG_ENUM_DEFINE(RewardDropType, {"None", 0}, {"Assign", 1}, {"Random", 2})
KX_TAG_ENUM_DEFINE(RandomDropItemType, {"None", 0})
KX_TAG_ENUM_DEFINE(PaymentsType, {"Immediate", 0}, {"Mail", 1})
KX_TAG_ENUM_DEFINE(QuestType, {"Normal", 0})
KX_TAG_ENUM_DEFINE(AIPointType, {"MakeBlock", 0}, {"GimmickHit", 1})
KX_TAG_ENUM_DEFINE(CellType, {"None", 0})
KX_TAG_ENUM_DEFINE(FullstepDownNodeType, {"None", 0}, {"Start", 1})
KX_TAG_ENUM_DEFINE(FieldListKind, {"Normal", 0})
KX_TAG_ENUM_DEFINE(BlockType, {"None", 0}, {"Unusable", 1}, {"Empty", 2}, {"FallBlockStart", 3}, {"Red", 4},
                   {"Green", 5}, {"Purple", 6}, {"Yellow", 7}, {"Sky", 8}, {"MatchMerge0", 9},
                   {"MatchMerge1", 10}, {"MatchMerge2", 11}, {"MatchMerge3", 12}, {"MatchMerge4", 13},
                   {"MatchMerge5", 14}, {"MatchMerge6", 15}, {"MatchMerge7", 16}, {"MatchMerge8", 17},
                   {"MatchMerge9", 18}, {"MatchMerge10", 19}, {"MatchMerge11", 20}, {"MatchMerge12", 21},
                   {"MatchMerge13", 22}, {"MatchMerge14", 23}, {"MatchMerge15", 24}, {"MatchMerge16", 25},
                   {"MatchMerge17", 26}, {"MatchMerge18", 27}, {"MatchMerge19", 28}, {"MatchMerge20", 29},
                   {"Gimmick", 30}, {"OnlyProp", 31}, {"Dummy", 32}, {"FallBlockEnd", 33})
KX_TAG_ENUM_DEFINE(GimmickType, {"None", 0}, {"Normal", 1}, {"G_VezidErere", 2}, {"G_RoundWall", 3},
                   {"G_PresentBox", 4}, {"G_Brick", 5}, {"G_Powerplant", 6}, {"G_TransmissionTower", 7},
                   {"G_End", 8})
KX_TAG_ENUM_DEFINE(PropType, {"None", 0}, {"Bubble", 1}, {"Ice", 2}, {"End", 3})
KX_TAG_ENUM_DEFINE(VezidErereBlockType, {"VezidErereBlock0", 0}, {"VezidErereBlock1", 1},
                   {"VezidErereBlock2", 2}, {"VezidErereBlock3", 3}, {"VezidErereBlock4", 4},
                   {"VezidErereBlock5", 5}, {"VezidErereBlock6", 6}, {"VezidErereBlock7", 7},
                   {"VezidErereBlock8", 8}, {"VezidErereBlock9", 9}, {"VezidErereBlock10", 10},
                   {"VezidErereBlock11", 11}, {"VezidErereBlock12", 12}, {"VezidErereBlock13", 13},
                   {"VezidErereBlock14", 14}, {"VezidErereBlock15", 15}, {"VezidErereBlock16", 16},
                   {"VezidErereBlock17", 17}, {"VezidErereBlock18", 18}, {"VezidErereBlock19", 19},
                   {"VezidErereBlock20", 20}, {"MaxCount", 21})
KX_TAG_ENUM_DEFINE(FulldownDirType, {"Top", 0}, {"Bottom", 1}, {"Left", 2}, {"Right", 3})
KX_TAG_ENUM_DEFINE(SupplyType, {"None", 0}, {"Normal", 1})
KX_TAG_ENUM_DEFINE(SpawnMode, {"Global", 0}, {"Manual", 1})
KX_TAG_ENUM_DEFINE(MovingWalkType, {"None", 0}, {"Fill", 1}, {"NotFill", 2})
KX_TAG_ENUM_DEFINE(StageDifficulty, {"Normal", 0}, {"Hard", 1})
KX_TAG_ENUM_DEFINE(BuildingGradeType, {"Building_001", 0}, {"Building_002", 1}, {"Building_003", 2},
                   {"Building_004", 3}, {"Building_005", 4}, {"Building_006", 5}, {"Building_007", 6},
                   {"Building_008", 7}, {"Building_009", 8}, {"Building_010", 9}, {"Building_011", 10},
                   {"Building_012", 11}, {"Building_013", 12}, {"Building_014", 13}, {"Building_015", 14},
                   {"Building_016", 15}, {"Building_017", 16}, {"Building_018", 17}, {"Building_019", 18},
                   {"Building_020", 19}, {"MaxCount", 20})
KX_TAG_ENUM_DEFINE(AchievementType, {"AccumGold", 0}, {"BuildingHighLevel", 1}, {"OwnLandCount", 2},
                   {"ClearNormalModeCount", 3})
KX_TAG_ENUM_DEFINE(LoadingType, {"None", 0}, {"Logo", 1}, {"Intro", 2}, {"FieldToSingle", 3},
                   {"SingleToField", 4})
KX_TAG_ENUM_DEFINE(SkillApplyType, {"Immediate", 0}, {"BlockTouchAll", 1}, {"BlockTouchTwiceAll", 2})
KX_TAG_ENUM_DEFINE(SkillEffectType, {"BlockDestroyOnce", 0}, {"BlockChangeRedToChip01", 1},
                   {"BlockChangeSkyToChip02", 2}, {"BlockChangeChip02ToChip04", 3}, {"BlockExchange", 4},
                   {"MoveGravity", 5}, {"BlockChangeUpgradeOnce", 6}, {"BlockChangeUpgradeRandom", 7},
                   {"ShuffleBlockAndBuilding", 8}, {"BlockDestroy1And2Building", 9},
                   {"ReverseMoveGravity", 10})
KX_TAG_ENUM_DEFINE(ShopType, {"InApp", 0}, {"Building", 1})
KX_TAG_ENUM_DEFINE(ItemBuyType, {"Continue", 0}, {"Once", 1})
KX_TAG_ENUM_DEFINE(InAppShopType, {"Simple", 0}, {"Bundle", 1})
KX_TAG_ENUM_DEFINE(ShopStickerType, {"None", 0}, {"Bestvalue", 1}, {"MostPopular", 2})
KX_TAG_ENUM_DEFINE(SoundType, {"BGM", 0}, {"UI", 1}, {"Effect", 2}, {"None", 3})
KX_TAG_ENUM_DEFINE(TutorialCompleteSendType, {"NotSend", 0}, {"Immediate", 1}, {"Complete", 2})
KX_TAG_ENUM_DEFINE(TutorialStartConditionType, {"OnlyExplain", 0}, {"IngameStageStart", 1}, {"EnterField", 2},
                   {"BuyLand", 3})
KX_TAG_ENUM_DEFINE(TutorialStartRewardType, {"Reward", 0}, {"ConsumeItem", 1})
KX_TAG_ENUM_DEFINE(TutorialActionType, {"ClickOperator", 0}, {"ClickButton", 1}, {"SwapBlock", 2},
                   {"UseItem", 3}, {"SelectSkill", 4}, {"SelectCompleteSkill", 5}, {"UseSkill", 6},
                   {"SelectItem", 7}, {"ShowBlockInfo", 8}, {"EndTurn", 9}, {"OnemoreTime", 10},
                   {"ReadyInput", 11}, {"DontComplete", 12}, {"BuildingMergeComplete", 13},
                   {"BuildingBuyComplete", 14})
KX_TAG_ENUM_DEFINE(TutorialIndicatorType, {"Round", 0}, {"Rectangle", 1}, {"Target", 2})
KX_TAG_ENUM_DEFINE(TutorialAnchorType, {"None", 0}, {"Top", 1}, {"Bottom", 2}, {"Middle", 3})
KX_TAG_ENUM_DEFINE(TutorialOperatorAppearType, {"None", 0}, {"Appear", 1}, {"Focus", 2})
KX_TAG_ENUM_DEFINE(TutorialOperatorDisappearType, {"None", 0}, {"Disappear", 1}, {"UnFocus", 2})
KX_TAG_ENUM_DEFINE(TutorialTalkerLocationType, {"Left", 0}, {"Right", 1}, {"Center", 2}, {"MaxCount", 3})
KX_TAG_ENUM_DEFINE(TutorialEmoticonType, {"None", 0}, {"Happy", 1}, {"Heart", 2}, {"Exclamation", 3},
                   {"Question", 4}, {"Angry", 5}, {"Sweat", 6}, {"MentalBreak", 7})
KX_TAG_ENUM_DEFINE(TutorialTalkerAnimationType, {"None", 0}, {"NormalUpDown", 1}, {"FastLeftRight", 2})
KX_TAG_ENUM_DEFINE(TutorialTalkerAppearType, {"None", 0}, {"Appear", 1})
KX_TAG_ENUM_DEFINE(TutorialTalkerDisappearType, {"None", 0}, {"Disappear", 1})
KX_TAG_ENUM_DEFINE(TutorialTalkerFocusType, {"None", 0}, {"Focus", 1}, {"UnFocus", 2})

}  // namespace kx
