#!/usr/bin/env python3
"""Writes the game's tables into data/ in the tag text form that the build converts.

Run from anywhere: python3 data/generator/generate.py. The output is committed beside this generator; the
build reads only the text files.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing but the tables is written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from boards import stage_row  # noqa: E402
from stages import demo_stages, field_stages  # noqa: E402
from tagtext import (INT, STRING, UINT, B, E, F, I, I64, Nested, Row, RowList,  # noqa: E402
                     RowMap, S, U, ValueList, category_text)
from texts import Texts, add_fixed_texts, pack  # noqa: E402

DATA_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Row ids: the table category byte 1 and an index range per table.
ROW_CATEGORY = 1


def rid(index):
    return pack(ROW_CATEGORY, index)


GOLD_ITEM = rid(98)
MATERIAL_ITEM = rid(99)
FREE_BUILDING_UPGRADE_ITEM = rid(100)
FOCUS_SKILL = 89089  # the skill the skill-select tutorial points at
BALLOON_TUTORIAL = 972291  # the tutorial during which the building balloon waits for its second step
FREE_BUILDING_FOCUS = "TutorialFreeBuildingBtn"  # the focus name of the field's free-building button
BOARD_CELL_SIZE = 78  # a board cell's width and height on the in-game screen
BOARD_CENTRE_Y = 20  # where the in-game screen centres the board's first round
FIELD_BGM, INGAME_BGM, DUMMY_BGM = 1538, 1003523, 189187


def building_item(grade):
    return rid(110 + grade)


def stage_uid(level):
    return rid(1000 + level)


def demo_stage_uid(index):
    return rid(900 + index)


class Content:
    def __init__(self):
        self.texts = Texts()
        add_fixed_texts(self.texts)
        self.drops = []  # (uid, Row)
        self.next_drop = 400

    # ----- reward drops -----
    def drop(self, description, items, display=None):
        """An assigned drop: every (item, count) of the list, all at once."""
        uid = rid(self.next_drop)
        self.next_drop += 1
        # A group grants one of its entries, picked by rate: each entry has a group of its own.
        groups = [Row("RewardDropAssignItemGroup", "KXRewardDropAssignItemGroup", [
            ("Datas", RowList("KXRewardDropAssignItem", [Row("RewardDropAssignItem", "KXRewardDropAssignItem", [
                ("ItemRefUID", U(item)), ("Rate", F(1)), ("MinCount", I(count)), ("MaxCount", I(count)),
                ("PaymentsType", E("PaymentsType", "Immediate"))])]))]) for item, count in items]
        name_uid = self.texts.add(*display) if display else 0
        row = Row("RewardDropAssign", "KXRewardDropAssign", [
            ("Datas", RowList("KXRewardDropAssignItemGroup", groups)),
            ("UID", U(uid)), ("Description", S(description)), ("DisplayNameUID", U(name_uid)),
            ("IconAtlas", S("Atlas/Item")), ("IconSprite", S("reward")),
            ("RepeatMin", I(1)), ("RepeatMax", I(1))])
        self.drops.append((uid, row))
        return uid


BUILDING_NAMES = [
    ("Tent", "텐트"), ("Hut", "오두막"), ("Cabin", "통나무집"), ("Cottage", "작은 집"), ("House", "집"),
    ("Farmhouse", "농가"), ("Bakery", "빵집"), ("Workshop", "공방"), ("Inn", "여관"), ("Market", "시장"),
    ("Library", "도서관"), ("School", "학교"), ("Town hall", "마을 회관"), ("Theatre", "극장"),
    ("Museum", "박물관"), ("Clock tower", "시계탑"), ("Cathedral", "대성당"), ("Castle", "성"),
    ("Palace", "궁전"), ("Sky tower", "하늘 탑"),
]

# (effect, apply type, English name, Korean name, English description, Korean description)
SKILLS = [
    ("BlockDestroyOnce", "BlockTouchAll", "Hammer", "망치", "Breaks the block you touch.", "터치한 블록을 부숩니다."),
    ("BlockExchange", "BlockTouchTwiceAll", "Switch", "교환", "Swaps any two blocks you touch.", "터치한 두 블록을 바꿉니다."),
    ("ShuffleBlockAndBuilding", "Immediate", "Shuffle", "섞기", "Shuffles the blocks and buildings on the board.",
     "보드의 블록과 건물을 섞습니다."),
    ("BlockChangeUpgradeOnce", "BlockTouchAll", "Builder", "건축가", "Raises the building you touch by one level.",
     "터치한 건물을 한 단계 올립니다."),
    ("BlockChangeRedToChip01", "Immediate", "Red foundations", "빨간 기초",
     "Turns every red block into a level 1 building.", "모든 빨간 블록을 1단계 건물로 바꿉니다."),
    ("BlockChangeSkyToChip02", "Immediate", "Sky foundations", "하늘 기초",
     "Turns every sky block into a level 2 building.", "모든 하늘색 블록을 2단계 건물로 바꿉니다."),
    ("BlockChangeChip02ToChip04", "Immediate", "Renovation", "리모델링",
     "Raises every level 2 building to level 4.", "모든 2단계 건물을 4단계로 올립니다."),
    ("MoveGravity", "Immediate", "Tilt", "기울이기", "Lets the blocks fall to the side.", "블록이 옆으로 떨어집니다."),
    ("BlockChangeUpgradeRandom", "Immediate", "Lucky upgrade", "행운의 업그레이드",
     "Raises random buildings by one level.", "무작위 건물을 한 단계 올립니다."),
    ("BlockDestroy1And2Building", "Immediate", "Clearance", "정리",
     "Clears every building of level 1 and 2.", "1단계와 2단계 건물을 모두 치웁니다."),
    ("ReverseMoveGravity", "Immediate", "Reverse tilt", "반대로 기울이기",
     "Lets the blocks fall to the other side.", "블록이 반대쪽으로 떨어집니다."),
]
# The first four skills are items the player owns; the others are offered by gold and present boxes.
ITEM_SKILLS = 4


def skill_uid(index):
    # The lucky upgrade keeps the id the skill-select tutorial points at.
    return FOCUS_SKILL if SKILLS[index][0] == "BlockChangeUpgradeRandom" else rid(340 + index)


def consume_item(index):
    return rid(140 + index)


def items_and_skills(c):
    items = []

    def item(tag, type_name, uid, name, desc, sprite, extra=()):
        members = list(extra) + [
            ("UID", U(uid)), ("NameUID", U(c.texts.add(*name))),
            ("DescriptionUID", U(c.texts.add(*desc) if desc else 0)),
            ("IconAtlas", S("Atlas/Item")), ("IconSprite", S(sprite))]
        items.append((uid, Row(tag, type_name, members)))

    item("ItemData_Gold", "KXItemData_Gold", GOLD_ITEM, ("Gold", "골드"),
         ("Buildings make gold. Gold buys gold boxes during a stage.",
          "건물이 골드를 만듭니다. 골드로 스테이지 중에 골드 상자를 삽니다."), "gold")
    item("ItemData_Material", "KXItemData_Material", MATERIAL_ITEM, ("Material", "재료"),
         ("Material buys new land, buildings and free-building upgrades.",
          "재료로 새 땅, 건물, 무료 건물 업그레이드를 삽니다."), "material")
    item("ItemData_UpgradeFreeMakeBuilding", "KXItemData_UpgradeFreeMakeBuilding", FREE_BUILDING_UPGRADE_ITEM,
         ("Free building upgrade", "무료 건물 업그레이드"),
         ("Stores one more free building.", "무료 건물을 하나 더 모을 수 있습니다."), "freebuilding")
    for grade in range(1, 21):
        rate = round(0.2 * 1.55 ** (grade - 1), 2)
        item("ItemData_Building", "KXItemData_Building", building_item(grade), BUILDING_NAMES[grade - 1],
             None, f"building_{grade:03d}", extra=[
                 ("BuildingGradeType", E("BuildingGradeType", f"Building_{grade:03d}")),
                 ("IncGoldAmount", F(rate)), ("MaxGoldGetTimeSec", F(1800 + 600 * grade))])
    for index in range(ITEM_SKILLS):
        effect, _, name, ko_name, desc, ko_desc = SKILLS[index]
        item("ItemData_Consume", "KXItemData_Consume", consume_item(index), (name, ko_name), (desc, ko_desc),
             f"item_{effect}", extra=[("SkillRefUID", U(skill_uid(index)))])

    skills = []
    for index, (effect, apply, name, ko_name, desc, ko_desc) in enumerate(SKILLS):
        uid = skill_uid(index)
        skills.append((uid, Row("SkillData", "KXSkillData", [
            ("UID", U(uid)), ("NameUID", U(c.texts.add(name, ko_name))),
            ("DescriptionUID", U(c.texts.add(desc, ko_desc))),
            ("ApplyType", E("SkillApplyType", apply)), ("BehaviourType", E("SkillEffectType", effect)),
            ("IconAtlas", S("Atlas/Skill")), ("IconSprite", S(f"skill_{effect}")),
            ("Value01", F(0)), ("Value02", F(0)), ("Value03", I(0)), ("DirectType", I(0)),
            ("ExplainStageMapUID", U(demo_stage_uid(index)))])))
    write("ItemCategory", "KXItemCategory", [("Datas", RowMap(UINT, "KXItemData", items))])
    write("SkillCategory", "KXSkillCategory", [("Datas", RowMap(UINT, "KXSkillData", skills))])


def stages_and_field(c):
    plans = field_stages()
    stages = [(stage_uid(level), stage_row(stage_uid(level), plan)) for level, plan in enumerate(plans, 1)]
    demos = demo_stages()
    for index, (effect, *_rest) in enumerate(SKILLS):
        stages.append((demo_stage_uid(index), stage_row(demo_stage_uid(index), demos[effect])))
    write("StageCategory", "KXStageCategory", [
        ("Datas", RowMap(UINT, "KXStageData", stages)),
        ("GlobalGenList", RowList("KXGenDataInfo", [])),
        ("CurrStageDataVersion", I(1)),
        ("SaveStageVersionInfoList", RowList("KXStageVersionInfo", []))])
    town = c.texts.add("Town {0}", "마을 {0}")
    rows = []
    for level, plan in enumerate(plans, 1):
        name = c.texts.add(f"Town {level}: {plan.name}", f"마을 {level}") if level % 10 == 0 else town
        rows.append(Row("FieldData", "KXFieldData", [
            ("UID", U(rid(2000 + level))), ("NameUID", U(name)), ("Level", I(level)),
            # The random stage mode draws from the Normal levels after the first.
            ("UseRandomMode", B(level > 1 and not plan.hard)),
            ("StageMapUID", U(stage_uid(level)))]))
    field_list = Row("FieldListData", "KXFieldListData", [("FieldList", RowList("KXFieldData", rows))])
    write("FieldCategory", "KXFieldCategory", [("Datas", RowList("KXFieldListData", [field_list]))])
    return len(plans)


def town(c):
    buildings = {g: c.drop(f"building {g}", [(building_item(g), 1)], BUILDING_NAMES[g - 1]) for g in range(1, 21)}
    gold = {n: c.drop(f"{n} gold", [(GOLD_ITEM, n)], (f"{n} gold", f"골드 {n}")) for n in
            (100, 300, 500, 1000, 3000, 10000, 30000)}
    material = {n: c.drop(f"{n} material", [(MATERIAL_ITEM, n)], (f"{n} material", f"재료 {n}")) for n in
                (20, 50, 100, 300)}
    consumables = [c.drop(f"one {SKILLS[i][2]}", [(consume_item(i), 1)], (SKILLS[i][2], SKILLS[i][3]))
                   for i in range(ITEM_SKILLS)]
    item_pack = c.drop("item pack", [(consume_item(i), 2) for i in range(3)], ("Item pack", "아이템 팩"))
    starter = c.drop("starter pack", [(GOLD_ITEM, 5000), (MATERIAL_ITEM, 100), (consume_item(0), 3),
                                      (consume_item(1), 3), (consume_item(2), 3)], ("Starter pack", "스타터 팩"))
    boost = c.drop("building boost", [(building_item(3), 1)], ("Building boost", "건물 부스트"))

    contents = [
        ("AppEvaluateFirstShowClearStageLevel", I(8)), ("AppEvaluateAfterShowDelayHour", I(72)),
        ("BuildingMakeIntervalTimeSec", I(600)), ("AddBuildingMakeTimeSec", I(300)),
        ("DailyRewardStartStageLevel", I(3)),
        ("FreeBuildingUpgradeDataList", RowList("KXFreeBuildingUpgradeData", [
            Row("FreeBuildingUpgradeData", "KXFreeBuildingUpgradeData",
                [("PriceAmount", I(price)), ("MaxCount", I(count))])
            for price, count in ((0, 3), (500, 4), (1500, 5), (4000, 6), (10000, 8))])),
        ("InitBuildingMakeCount", I(2)), ("InitMakeLandCount", I(3)), ("InitGoldRewardCount", I(500)),
        ("InitConsumeRewardCount", I(1)), ("AdsIntersStartRoundClearLevel", I(10)),
        ("AchievementUIShowClearLevel", I(4)),
        # The best clear level from which each item is usable: the items come with stages 6, 11 and 16, the
        # first where its tutorial teaches it.
        ("UseConsumeStartLevel1", I(5)), ("UseConsumeStartLevel2", I(10)), ("UseConsumeStartLevel3", I(15)),
        ("CanBuyLandClearLevel", I(2)), ("BuildingBoostStartClearLevel", I(8)), ("LandGetGoldTimeSec", F(1.5)),
        # The price of the next land by the number of lands owned (material): the starting lands are never
        # bought, and the first land bought costs about what the first cleared stages bring.
        ("LandBuyPriceDataList", RowList("KXLandBuyPriceData", [
            Row("LandBuyPriceData", "KXLandBuyPriceData", [("PriceAmount", I(0 if n < 3 else 20 + 15 * (n - 3) ** 2))])
            for n in range(20)])),
        ("IngameUseSkillBuyPriceList", ValueList(INT, [100, 200, 400, 800])),
        # Stage-clear material by best building grade + 1: well above the failed reward, since a lost stage's
        # board still turns its buildings into material at its end.
        ("IngameClearBuildingRewardList", ValueList(INT, [100 + 10 * g for g in range(21)])),
        ("IngameFailedRewardMaterial_Normal", I(5)),
        ("IngameClearRewardMaterial_BonusMulFactor", F(1.5)), ("IngameClearRewardMaterial_HardModeFactor", F(2)),
        # Stage-end gold by merge block level.
        ("IngameMakeBuildingRewardList", ValueList(INT, [0] + [5 * level for level in range(1, 21)])),
        ("BuildingBoostNextOpenTimeSec", I(4 * 3600)), ("BuildingBoostRewardItemID", U(boost)),
        ("GoldBoostNextOpenTimeSec", I(6 * 3600)), ("AdsBuildingShopNextOpenTimeSec", I(2 * 3600)),
        ("AdsBuildingShopRewardUIDList", ValueList(UINT, [buildings[2], buildings[3], buildings[4]])),
    ]
    write("ContentsCommonCategory", "KXContentsCommonCategory", contents)
    write("IngameCommonCategory", "KXIngameCommonCategory", [])

    def shop_item(uid, name, buy, kind, sticker, reward, price, rise, recommend, keys, desc=""):
        return Row("ShopItemData", "KXShopItemData", [
            ("UID", U(uid)), ("IsUseable", B(True)), ("NameUID", U(c.texts.add(*name))), ("Desc", S(desc)),
            ("ItemBuyType", E("ItemBuyType", buy)), ("InAppShopType", E("InAppShopType", kind)),
            ("ShopStickerType", E("ShopStickerType", sticker)), ("RewardID", U(reward)),
            ("BuyPriceAmount", I(price)), ("BuyPricesRiseAmount", I(rise)), ("IsRecommand", B(recommend)),
            ("ShopItemKeys", ValueList(STRING, keys))])

    in_app = [
        shop_item(rid(610), ("Starter pack", "스타터 팩"), "Once", "Simple", "Bestvalue", starter, 0, 0, True,
                  ["kx.once.starter"], "Once only"),
        shop_item(rid(611), ("Pouch of gold", "골드 주머니"), "Continue", "Simple", "None", gold[1000], 0, 0, False,
                  ["kx.gold.1"]),
        shop_item(rid(612), ("Chest of gold", "골드 상자"), "Continue", "Simple", "MostPopular", gold[3000], 0, 0,
                  True, ["kx.gold.2"]),
        shop_item(rid(613), ("Vault of gold", "골드 금고"), "Continue", "Simple", "Bestvalue", gold[10000], 0, 0,
                  False, ["kx.gold.3"]),
        shop_item(rid(614), ("Item bundle", "아이템 묶음"), "Continue", "Bundle", "None", item_pack, 0, 0, False,
                  ["kx.bundle.1"]),
    ]
    building_shop = [
        shop_item(rid(620 + g), BUILDING_NAMES[g - 1], "Continue", "Simple", "None", buildings[g],
                  100 * 3 ** (g - 1), 10 * 3 ** (g - 1), g == 2, [])
        for g in range(1, 6)]
    write("ShopCategory", "KXShopCategory", [("Datas", RowMap(UINT, "KXShopData", [
        (rid(600), Row("ShopData", "KXShopData", [("UID", U(rid(600))), ("ShopType", E("ShopType", "InApp")),
                                                  ("ShopItemDatas", RowList("KXShopItemData", in_app))])),
        (rid(601), Row("ShopData", "KXShopData", [("UID", U(rid(601))), ("ShopType", E("ShopType", "Building")),
                                                  ("ShopItemDatas", RowList("KXShopItemData", building_shop))])),
    ]))])

    daily = [gold[300], consumables[0], material[50], gold[500], buildings[2], consumables[1], gold[3000]]
    write("DailyRewardCategory", "KXDailyRewardCategory", [("RewardList", RowList("KXDailyRewardData", [
        Row("DailyRewardData", "KXDailyRewardData", [("Rate", F(1)), ("RewardID", U(r))]) for r in daily]))])

    achievements = []
    next_step = [700]

    def achievement(index, kind, english, korean, steps):
        rows = []
        for goal, reward in steps:
            rows.append(Row("AchievementItemData", "KXAchievementItemData", [
                ("UID", U(rid(next_step[0]))), ("GoalValue01", I64(goal)), ("RewardID", U(reward))]))
            next_step[0] += 1
        uid = rid(690 + index)
        achievements.append((uid, Row("AchievementData", "KXAchievementData", [
            ("UID", U(uid)), ("DescriptionUID", U(c.texts.add(english, korean))),
            ("AchievementType", E("AchievementType", kind)), ("UIOrder", I(index)),
            ("AchievementItemDatas", RowList("KXAchievementItemData", rows))])))

    achievement(0, "ClearNormalModeCount", "Clear {0} stages", "스테이지 {0}개 클리어",
                [(5, gold[300]), (10, consumables[0]), (20, material[100]), (40, gold[3000])])
    achievement(1, "BuildingHighLevel", "Reach building level {0}", "건물 레벨 {0} 달성",
                [(3, gold[100]), (5, gold[500]), (8, material[50]), (12, gold[3000]), (16, material[300]),
                 (20, gold[30000])])
    achievement(2, "OwnLandCount", "Own {0} lands", "땅 {0}개 소유",
                [(6, gold[300]), (10, material[100]), (15, gold[3000]), (20, gold[10000])])
    achievement(3, "AccumGold", "Collect {0} gold", "골드 {0} 모으기",
                [(1000, consumables[1]), (10000, material[100]), (100000, gold[10000]), (1000000, gold[30000])])
    write("AchievementCategory", "KXAchievementCategory",
          [("Datas", RowMap(UINT, "KXAchievementData", achievements))])
    return {"gold": gold, "consumables": consumables, "buildings": buildings, "material": material}


def loading_screens(c, level_count):
    tips = [c.texts.add(en, ko) for en, ko in [
        ("Merge two equal buildings on the field to build the next grade.", "같은 건물 두 개를 합치면 다음 건물이 됩니다."),
        ("Match four or more blocks to make a building block.", "블록을 네 개 이상 맞추면 건물 블록이 생깁니다."),
        ("Buildings produce gold over time. Tap them to collect it.", "건물은 시간이 지나면 골드를 만듭니다. 눌러서 받으세요."),
        ("Clear stages to earn material and buy new land.", "스테이지를 클리어해 재료를 모으고 새 땅을 사세요."),
        ("Stuck? A gold box gives you a skill to keep going.", "막혔나요? 골드 상자에서 스킬을 받아 계속하세요."),
    ]]

    def screen(prefab, first, last, tip, cash=False, target=0):
        return Row("LoadingData", "KXLoadingData", [
            ("TargetStageID", U(target)), ("RangeStartStageLevelList", ValueList(INT, [first])),
            ("RangeEndStageLevelList", ValueList(INT, [last])), ("LoadingDescriptionUID", U(tip)),
            ("LoadingPrefab", S(f"Prefab/UI/Loading/{prefab}")), ("IsCashShopLoading", B(cash))])

    def group(name, screens):
        return Row("LoadingGroupData", "KXLoadingGroupData",
                   [("Name", S(name)), ("LoadingDataList", RowList("KXLoadingData", screens))])

    groups = [
        (1, group("Logo", [screen("Logo", 0, level_count, 0)])),
        (2, group("Intro", [screen("Intro", 0, level_count, tips[0])])),
        (3, group("FieldToSingle", [screen("Town", 0, 10, tips[1]), screen("Harbour", 11, 25, tips[4]),
                                    screen("Castle", 26, level_count, tips[2])])),
        (4, group("SingleToField", [screen("Town", 0, 10, tips[3]), screen("Shop", 11, level_count, tips[0], True)])),
    ]
    write("LoadingCategory", "KXLoadingCategory", [
        ("Datas", RowMap(INT, "KXLoadingGroupData", groups)),
        ("DeafultDescriptionList", RowList("KXLoadingDescriptionData", [
            Row("LoadingDescriptionData", "KXLoadingDescriptionData", [("LoadingDescriptionUID", U(t))])
            for t in tips]))])


# (sound id, name, type, clip folder, volume, loop)
SOUNDS = [
    (FIELD_BGM, "Field", "BGM", "BGM", 0.5, True), (INGAME_BGM, "Ingame", "BGM", "BGM", 0.5, True),
    (DUMMY_BGM, "Quiet", "BGM", "BGM", 0.4, True),
    (2050, "Block_Drop01", "Effect"), (2818, "Block_Combo01", "Effect"), (5378, "Block_Combo02", "Effect"),
    (5634, "Block_Combo03", "Effect"), (5890, "Block_Combo04", "Effect"), (6146, "Block_Combo05", "Effect"),
    (387587, "Block_Combo06", "Effect"), (3330, "Block_MakeSpecialBlock", "Effect"),
    (3842, "Block_Destroy", "Effect"), (957955, "Gimmick_BrickHit", "Effect"),
    (958211, "Gimmick_IceHit", "Effect"), (958467, "Gimmick_ExecutePowerplant", "Effect"),
    (958723, "Gimmick_ExecuteHeartingBox", "Effect"), (162818, "Gimmick_MovingMovingwalk", "Effect"),
    (1035779, "Gimmick_BubbleHit", "Effect"), (1073155, "Gimmick_PresentBoxHit", "Effect"),
    (23043, "Common_WinMessage", "UI"), (160515, "Common_Shuffle", "Effect"),
    (9218, "Common_SwapSuccess", "Effect"), (3586, "Common_WrongSwap", "Effect"),
    (8194, "Common_UseSkill", "Effect"), (1072387, "Common_UseSkillGravity", "Effect"),
    (1072643, "Common_UseSkillReverseGravity", "Effect"), (261123, "Common_MergeSuccess", "Effect"),
    (426499, "Common_StageStart", "UI"), (679427, "Common_MakeHighChip", "Effect"),
    (679939, "Common_ItemUse", "Effect"), (679683, "Common_ItemGet", "UI"),
    (958979, "Common_IncMission", "Effect"), (1036035, "Common_MakeRewardMataterial", "Effect"),
    (1035523, "Skill_Switch", "Effect"), (959235, "Field_MergeBuildingSuccess", "UI"),
    (959491, "Field_GetGoldByBuilding", "UI"), (959747, "Field_BuyLand", "UI"),
    (960003, "Field_BuyFreeBuilding", "UI"), (960259, "Field_BuyBuildingByShop", "UI"),
    (960771, "Field_BuildingDragStart", "UI"), (960515, "Field_BuildingDragEnd", "UI"),
    (1036803, "Field_FreeBuildingLevelUpgrade", "UI"), (1036291, "Field_BuildingShopAdsAnimChangeBuilding", "UI"),
    (1036547, "Field_BuildingShopAdsAnimResultBuilding", "UI"),
]


def sounds():
    rows = []
    for entry in SOUNDS:
        uid, name, kind = entry[:3]
        folder, volume, loop = entry[3:] if len(entry) > 3 else (kind, 1.0, False)
        rows.append((uid, Row("SoundData", "KXSoundData", [
            ("UID", U(uid)), ("Name", S(name)), ("SoundType", E("SoundType", kind)),
            ("SoundClip", S(f"Sound/{folder}/{name}")), ("Volume", F(volume)), ("IsLoop", B(loop))])))
    write("SoundCategory", "KXSoundCategory", [("Datas", RowMap(UINT, "KXSoundData", rows))])


def ai_table():
    def point(points, kind, level=0, gimmick="None", prop="None"):
        return Row("AIBlockPointData", "KXAIBlockPointData", [
            ("Point", I(points)), ("PointType", E("AIPointType", kind)),
            ("VezidErereBlockType", E("VezidErereBlockType", f"VezidErereBlock{level}")),
            ("BlockTypeExt", E("GimmickType", gimmick)), ("BlockPropType", E("PropType", prop)),
            ("CellTypeype", E("CellType", "None")), ("Value01", I(0))])

    rows = [point(10 * level, "MakeBlock", level) for level in range(1, 21)]
    rows += [point(p, "GimmickHit", gimmick=g) for g, p in
             (("G_Brick", 30), ("G_PresentBox", 40), ("G_Powerplant", 20), ("G_TransmissionTower", 20))]
    rows += [point(p, "GimmickHit", prop=prop) for prop, p in (("Bubble", 25), ("Ice", 25))]
    write("AICategory", "KXAICategory", [
        ("MissRate", F(0.05)), ("BestYLowPosPoint", I(5)), ("MissionAddBount", I(50)),
        ("AIBlockPointDataList", RowList("KXAIBlockPointData", rows))])


def cells_frame(plan, cells, margin=10):
    """The centre and size, in UI units of the in-game screen, of a frame around these cells of the stage's
    first round (x right, y down)."""
    start_y, height, _ = plan.rounds[0]
    width = len(plan.rows[0].split())
    xs = [(x - (width - 1) / 2) * BOARD_CELL_SIZE for x, _ in cells]
    ys = [((height - 1) / 2 - (y - start_y)) * BOARD_CELL_SIZE + BOARD_CENTRE_Y for _, y in cells]
    centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
    size = (max(xs) - min(xs) + BOARD_CELL_SIZE + 2 * margin, max(ys) - min(ys) + BOARD_CELL_SIZE + 2 * margin)
    return centre, size


def tutorials(c):
    # A step done by a touch on the board (using an item on a block) lets touches through the operator's
    # background.
    # The indicator of a step with focus cells on a stage's board (`board`, its plan) frames those cells.
    def step(name, complete, dialog, korean, target="", focus=(), board=None, indicator=False, value1=0, anchor="Bottom",
             touch_through=False):
        (centre_x, centre_y), (size_x, size_y) = cells_frame(board, focus) if board else ((0, 0), (300, 300))
        operator = Row("TutorialSequenceOperatorData", "KXTutorialSequenceOperatorData", [
            ("IsShow", B(bool(dialog))), ("IsTextBox", B(False)), ("TextboxAnchorType", E("TutorialAnchorType", anchor)),
            ("IsActiveCollider", B(True)), ("IsActiveColliderBG", B(not touch_through)), ("Dialog", S(dialog)),
            ("DialogUID", U(c.texts.add(dialog, korean) if dialog else 0)),
            ("LocalPositionX", F(0)), ("LocalPositionY", F(-300 if anchor == "Bottom" else 300)),
            ("AppearType", E("TutorialOperatorAppearType", "Appear")),
            ("DisappearType", E("TutorialOperatorDisappearType", "Disappear")), ("BalloonEmptyHeight", I(0))])
        shows = indicator or bool(target)
        mask = Row("TutorialSequenceIndicatorData", "KXTutorialSequenceIndicatorData", [
            ("IsShow", B(shows)), ("IsHideTexture", B(False)),
            ("ShapeType", E("TutorialIndicatorType", "Target" if target else "Rectangle")),
            ("CenterPositionX", F(centre_x)), ("CenterPositionY", F(centre_y)),
            ("TargetOffsetPositionX", F(0)), ("TargetOffsetPositionY", F(0)),
            ("SizeX", F(size_x)), ("SizeY", F(size_y)), ("ColliderSizeX", F(size_x)), ("ColliderSizeY", F(size_y)),
            ("TargetName", S(target)), ("AnchorType", E("TutorialAnchorType", "None"))])
        return Row("TutorialSequenceData", "KXTutorialSequenceData", [
            ("Name", S(name)), ("CompleteType", E("TutorialActionType", complete)),
            ("CompleteValue1", I(value1)), ("CompleteValue2", I(0)),
            ("DelayShowTime", F(0.3)), ("DelayHideTime", F(0.2)), ("ForceShowingTimeSec", F(0.5)),
            ("TimeScale", F(0)), ("RestoreTimeScaleDelayTimeSec", F(0)),
            ("OperatorData", Nested(operator)), ("IndicatorData", Nested(mask)),
            ("PrefabDataList", RowList("KXTutorialSequencePrefabData", [])),
            ("IsSkipButtonHide", B(False)), ("IsBalloonPrefabList", B(False)), ("IncHighPanelDepth", B(bool(focus))),
            ("FocusBlockList", RowList("KXTutorialFocusBlockData", [
                Row("TutorialFocusBlockData", "KXTutorialFocusBlockData", [("CoordX", I(x)), ("CoordY", I(y))])
                for x, y in focus]))])

    def tutorial(uid, name, condition, value1, steps, rewards=(), send="Immediate"):
        return Row("TutorialData", "KXTutorialData", [
            ("UID", U(uid)), ("Name", S(name)), ("CompleteSendType", E("TutorialCompleteSendType", send)),
            ("StartConditionData", Nested(Row("TutorialStartConditionData", "KXTutorialStartConditionData", [
                ("TutorialStartConditionType", E("TutorialStartConditionType", condition)),
                ("Value1", U(value1)), ("Value2", U(0)), ("Value3", U(0)), ("Value4", U(0))]))),
            ("StartRewardDataList", RowList("KXTutorialStartRewardData", [
                Row("TutorialStartRewardData", "KXTutorialStartRewardData", [
                    ("TutorialStartRewardType", E("TutorialStartRewardType", kind)),
                    ("Value1", U(item)), ("Value2", I(count))]) for kind, item, count in rewards])),
            ("SequenceDataList", RowList("KXTutorialSequenceData", steps))])

    # The field's tutorials meet a new player back from the first cleared stage (best clear level 1): two
    # free buildings, then their merge and the gold it makes ready. They are saved as done only once
    # finished, so one that was cut off starts again from its first step. Land buying opens when a new
    # building finds no room.
    rows = [
        tutorial(rid(80), "First stage", "IngameStageStart", stage_uid(1), [
            step("welcome", "ClickOperator", "Welcome to your new town! Let us start with a puzzle.",
                 "새 마을에 오신 것을 환영해요! 퍼즐부터 시작해 볼까요?"),
            step("swap", "SwapBlock", "Swap two blocks to line up three of a colour.",
                 "블록 두 개를 바꿔 같은 색 세 개를 한 줄로 맞춰 보세요.", indicator=True,
                 focus=((2, 3), (3, 3)), board=field_stages()[0]),
            step("mission", "ClickOperator", "Collect the blocks the mission asks for to clear the stage.",
                 "미션이 요구하는 블록을 모으면 스테이지를 클리어해요.", anchor="Top"),
        ]),
        tutorial(BALLOON_TUTORIAL, "First building", "EnterField", 1, [
            step("intro", "ClickOperator", "Every cleared stage helps your town grow.",
                 "스테이지를 클리어할 때마다 마을이 자라요."),
            step("free", "ClickButton", "Tap here to place your first building. It is free.",
                 "여기를 눌러 첫 건물을 지어 보세요. 무료예요.",
                 target=FREE_BUILDING_FOCUS),
            step("second", "ClickButton", "Place one more.",
                 "하나 더 지어 보세요.", target=FREE_BUILDING_FOCUS),
        ], send="Complete"),
        tutorial(rid(82), "First merge", "EnterField", 1, [
            step("explain", "ClickOperator", "Two equal buildings can be merged into a better one.",
                 "같은 건물 두 개를 합치면 더 좋은 건물이 돼요."),
            step("merge", "BuildingMergeComplete", "Drag one building onto the other.",
                 "건물 하나를 다른 건물 위로 끌어다 놓으세요.",
                 target="TutorialLandMergeFocus"),
            step("gold", "ClickButton", "Buildings make gold over time. Tap the building to collect it.",
                 "건물은 시간이 지나면 골드를 만들어요. 건물을 눌러 골드를 받으세요.",
                 target="TutorialBuildingFocus"),
            step("done", "ClickOperator", "Well done! Higher buildings make more gold.",
                 "잘했어요! 높은 건물일수록 골드를 더 많이 만들어요."),
        ], send="Complete"),
        tutorial(rid(83), "First item", "IngameStageStart", stage_uid(6), [
            step("item", "SelectItem", "Items help when you are stuck. Select the hammer.",
                 "막힐 때는 아이템이 도와줘요. 망치를 선택하세요.",
                 target=f"UIItemObject_{consume_item(0)}"),
            step("use", "UseItem", "Now touch a block to break it.",
                 "이제 블록을 눌러 부수세요.", anchor="Top", touch_through=True),
        ], rewards=[("ConsumeItem", consume_item(0), 1)]),
        tutorial(rid(84), "First land", "BuyLand", 0, [
            step("land", "ClickButton", "Your lands are full. New land gives room for more buildings: "
                 "tap the open land to buy it with material.",
                 "땅이 가득 찼어요. 새 땅이 있으면 건물을 더 지을 수 있어요. 열린 땅을 눌러 재료로 사세요.",
                 target="TutorialLandFocus"),
        ], send="Complete"),
    ]
    write("TutorialCategory", "KXTutorialCategory", [("Datas", RowList("KXTutorialData", rows))])


def events(rewards):
    """Tables the current game does not offer yet: kept small and consistent with the rest."""
    gold = rewards["gold"]
    write("RouletteCategory", "KXRouletteCategory", [("SlotDataList", RowList("KXRouletteRewardData", [
        Row("RouletteRewardData", "KXRouletteRewardData",
            [("Rate", F(rate)), ("RewardID", U(reward)), ("ChangeRewardID", U(0))])
        for rate, reward in ((0.6, gold[100]), (0.3, gold[300]), (0.1, gold[1000]))]))])
    write("QuestCategory", "KXQuestCategory", [("QuestList", RowList("KXQuestData", [
        Row("QuestData", "KXQuestData", [
            ("UID", U(rid(760))), ("GroupID", I(0)), ("Rate", F(1)), ("NameTool", S("clear 3 stages")),
            ("DescriptionUID", U(0)), ("IconAtlas", S("")), ("IconSprite", S("")),
            ("QuestType", E("QuestType", "Normal")), ("CompleteValue01", I(3)), ("RewardID", U(gold[300]))])]))])
    write("ChestCategory", "KXChestCategory", [("StarChestList", RowList("KXChestData", [
        Row("ChestData", "KXChestData", [
            ("UID", U(rid(770 + i))), ("NameForTool", S(f"chest {i + 1}")),
            ("RewardList", ValueList(UINT, [reward])), ("OpenAccumUseStarCount", I(stars)), ("MaxStarCount", I(0))])
        for i, (stars, reward) in enumerate(((0, gold[100]), (10, gold[500]), (30, gold[1000])))]))])
    write("FestivalCategory", "KXFestivalCategory", [
        ("Datas", RowList("KXFestivalData", [])),
        ("FestivalScheduleDataList", RowList("KXFestivalScheduleData", [
            Row("FestivalScheduleData", "KXFestivalScheduleData", [
                ("TotalDurationDay", I(3)), ("EnableJoinTime", I(12)), ("FestivalDurationDay", I(2)),
                ("ResultRemainTime", I(12)), ("FestivalRefUIDList", ValueList(UINT, []))])])),
        ("SpecialBlockScoreList", ValueList(INT, [10, 20])), ("SpecialBlockScoreWeight", F(1))])


CATEGORIES = ["SkillCategory", "StageCategory", "FieldCategory", "ItemCategory", "RewardDropCategory",
              "RouletteCategory", "AICategory", "ShopCategory", "ContentsCommonCategory", "IngameCommonCategory",
              "TutorialCategory", "SoundCategory", "LoadingCategory", "QuestCategory", "DailyRewardCategory",
              "AchievementCategory", "FestivalCategory", "ChestCategory"]


def write_file(name, text):
    with open(os.path.join(DATA_DIR, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write(name, type_name, members):
    write_file(f"TagRoot_{name}.txt", category_text(name, type_name, members))


def root_text():
    names = "".join(f'\t\t"{n}"\n' for n in CATEGORIES)
    return (f'{{\n\t"Name":"TagRoot"\n\t"Version":65537\n\t"CategoryCount":{len(CATEGORIES)}\n'
            f'\t"CategoryList":\n\t{{\n{names}\t}}\n}}\n')


def main():
    c = Content()
    items_and_skills(c)
    level_count = stages_and_field(c)
    rewards = town(c)
    loading_screens(c, level_count)
    sounds()
    ai_table()
    tutorials(c)
    events(rewards)
    write("RewardDropCategory", "KXRewardDropCategory", [("Datas", RowMap(UINT, "KXRewardDropBase", c.drops))])
    write_file("TagRoot_S.txt", c.texts.text())
    write_file("TagRoot.txt", root_text())


if __name__ == "__main__":
    main()
