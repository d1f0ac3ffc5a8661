/*
 * Plays a wired stage frame by frame and checks what a skill, a reward and an idle block show on
 * the screen. The fixture fills process-wide tables, such as effect templates, skill scripts,
 * consumable ids and sounds, and clears or restores several of them afterwards. A test sets up its
 * stage and items first, then enters the stage and drives it with taps and drags.
 * WatchEffectsUntilIdle steps the frames of an item's use and records the effects it meets. On the
 * way it feeds NoteFlightMark, whose two running minima the first test checks at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameConstants.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/views/KXUIBlock.h"
#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "engine/Destroy.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/UITweener.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/ISoundTable.h"
#include "foundation/sound/KXSoundManager.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIBlockSelectInfo.h"
#include "ingameui/parts/KXUIIngameRewardInfo.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillEffectBase.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTarget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTargetCurve.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "popups/core/framework/KXPopupObject.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/StageCategory.h"
#include "tests/app/stage/StageSceneFixture.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingame/support/ItemTableFixture.h"

namespace kx::testing {
namespace {

// Swapping (1,0) with (1,1) lines up three reds; reds and skies stand elsewhere to be targets.
const std::vector<std::string> kBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};

// The wired stage with the game's effect templates and skill scripts: an item's skill plays its script's
// steps as pooled effects on the screen's effect layer.
class StageSkillFlightTest : public StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        EffectTemplates::Register();
        SkillPropertyDataTemplate::Register();
        skillScripts_ = KXSkillPropertyData::Create();
        ASSERT_NE(skillScripts_, nullptr);
        RegisterSkillDirectRecords();
        // The list is static and outlives the test, so TearDown puts this copy back for whatever
        // runs next in the process.
        savedConsumables_ = GameConstants::ConsumeItemUIDs;
        GameConstants::ConsumeItemUIDs = {kHammer, kBrush, kPin};
        // The player owns one of each, which the server takes when the stage uses it.
        KXLocalUserData& user = LocalUserDataRules::Account().UserData;
        user.RuneCount01 = user.RuneCount02 = user.RuneCount03 = 1;
        InstallRewardSound();
    }
    void TearDown() override {
        GameConstants::ConsumeItemUIDs = savedConsumables_;
        StageSceneFixture::TearDown();
        // The reward test installs the address of the contents member, and SetUp does the same
        // with sounds. Both singletons have to let go before the fixture object is destroyed, or
        // they would point at dead members.
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        SingletonHelper<ISoundTable>::ClearInstance();
        SingletonHelper<KXSoundManager>::Destroy();
        // A new back end replaces the recording one, so sounds of later tests do not add to this
        // test's list.
        engine::audio::AudioBackend::Install(std::make_shared<engine::audio::NullAudioBackend>());
        // A failed assertion in SetUp skips the test body but still runs TearDown, so the scripts
        // may not exist here.
        if (skillScripts_ != nullptr) {
            engine::DestroyImmediate(skillScripts_);
        }
    }

    // Call this after anything that resets params, since the item is appended to the start items
    // there, and before EnterWired. BringItem(kHammer, 9401, BlockDestroyOnce) registers skill
    // 9401, ties item 9301 to it and puts that item among the player's start items.
    void BringItem(std::uint32_t item, std::uint32_t skill, SkillEffectType behaviour) {
        items.AddSkill(skill, behaviour, SkillApplyType::BlockTouchAll);
        items.AddConsumeItem(item, skill);
        params.PlayerData.StartItems.push_back({item, 1});
    }
    // The first cell of that kind, scanning rows from the top.
    BoardPoint FindCell(BlockType type) {
        // The live board is read on each call, because an earlier item may have changed it. On the
        // untouched kBoard the first green is (1,0) and the first sky is (3,2).
        const BoardModel& board = scene->Controller()->Board();
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                if (board.GetCell(x, y)->BlockType == type) {
                    return {x, y};
                }
            }
        }
        // A kind that is not on the board gives None, which is no cell to tap, so check for it
        // when the kind may be absent.
        return BoardPoint::None();
    }
    void ShootStage(const std::string& name) {
        const std::filesystem::path folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "stage";
        // Creates missing parent folders too, and an existing folder is no error. The picture is
        // for looking at; no test compares it.
        std::filesystem::create_directories(folder);
        engine::ui::testsupport::ScreenPicture::Shoot(folder / (name + ".png"));
    }
    std::size_t CountCells(BlockType type) {
        const BoardModel& board = scene->Controller()->Board();
        // A skill changes the kinds it hits, so a count of its targets has to be taken before the
        // tap. The untouched kBoard holds three reds, two skies and four greens.
        std::size_t count = 0;
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                count += board.GetCell(x, y)->BlockType == type ? 1 : 0;
            }
        }
        return count;
    }
    KXUIBlockObject_Normal* NormalObjectAt(int x, int y) {
        IngameBlockActor* actor = scene->RenderManager().BlockPool().GetActorAt(x, y);
        // Null stands for a cell without an actor or with another kind of view, so callers test
        // the result before they use it.
        auto* view = actor != nullptr ? dynamic_cast<KXUIBlock*>(actor->GetView()) : nullptr;
        return view != nullptr ? view->Objects().GetObject<KXUIBlockObject_Normal>(BlockObjectType::Normal)
                               : nullptr;
    }
    void TapCell(BoardPoint cell) {
        // Both touches use the same finger and the same point with no frame between them, which
        // makes a tap and not a drag. The caller has to step the stage afterwards.
        const engine::Vec3 at = CellCentre(cell.X, cell.Y);
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, Screen(at));
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, Screen(at));
    }
    // A flight's mark past its first fifth and before its landing: how clearly it reads over the board.
    void NoteFlightMark(const KXUIEffect& effect) {
        const engine::ui::UIWidget* mark = nullptr;
        // The straight and the curved flight are reached through different base classes, each with
        // its own alpha widget, so both casts are tried. Any other effect leaves the mark null and
        // is not measured.
        if (const auto* straight = dynamic_cast<const KXUIEffect_SkillMoveTargetBase*>(&effect)) {
            mark = straight->m_AlphaWidget.Get();
        } else if (const auto* curved = dynamic_cast<const KXUIEffect_SkillMoveTargetCurveBase*>(&effect)) {
            mark = curved->m_AlphaWidget.Get();
        }
        const auto* skill = dynamic_cast<const KXUIEffect_SkillEffectBase*>(&effect);
        const float seconds = skill != nullptr ? skill->GetDuration() : 0;
        // Progress as a share of the flight: 0.3 seconds into a 0.6 second flight gives 0.5, which
        // is measured, while 0.06 seconds gives 0.1, which is not. A zero or unknown duration
        // gives 0 and so avoids the division and the measurement.
        const float done = seconds > 0 ? effect.GetElapsedTime() / seconds : 0;
        if (mark == nullptr || done < 0.2f || done > 0.9f) {
            return;
        }
        const engine::ui::Rect box = mark->GetWorldCorners();
        faintestFlight = std::min(faintestFlight, mark->GetAlpha());
        // The shorter side counts, so a mark of 90 by 70 is noted as 70. A mark squashed in one
        // direction cannot pass on its longer side.
        smallestFlight = std::min(smallestFlight, std::min(box.x1 - box.x0, box.y1 - box.y0));
    }

    // Minima over all item uses of one test, not per use. They start high so that a measured
    // flight can lower them.
    float faintestFlight = 1;
    float smallestFlight = 1000;

    // Every effect that shows on the screen's effect layer, by kind, until the move was played and the
    // stage waits for input again with no effect left showing.
    std::map<EffectKind, std::set<const KXUIEffect*>> WatchEffectsUntilIdle(std::int32_t movesBefore,
                                                                            EffectKind shotKind) {
        // Sets of pointers: an effect that shows for many frames counts once, and so does a pooled
        // object that is shown again during the same watch.
        std::map<EffectKind, std::set<const KXUIEffect*>> seen;
        // The stage may still be waiting for input when the watch begins, so idle alone cannot
        // mean that the move is over. This flag has to be set first.
        bool turnPlayed = false;
        bool shot = false;
        engine::Node* layer = scene->MainScreen()->GetEffectParent();
        // The cap ends the watch without a failure of its own if the stage stays busy; the
        // caller's checks on the state and the ended effects have to notice that.
        for (int frame = 0; frame < 1200; ++frame) {
            bool anyShowing = false;
            for (std::size_t i = 0; i < layer->GetChildCount(); ++i) {
                engine::Node* child = layer->GetChild(i);
                const auto* effect = child->GetComponent<KXUIEffect>();
                // Children of the layer that are switched off, or that carry no effect, do not
                // hold up the end of the watch.
                if (effect != nullptr && child->IsActiveSelf()) {
                    seen[effect->GetKind()].insert(effect);
                    anyShowing = true;
                    NoteFlightMark(*effect);
                    // The stage screen half way through the skill's flight, to look at.
                    if (effect->GetKind() == shotKind && !shot && effect->GetElapsedTime() > 0.2f) {
                        // One picture per watch, taken on the first frame past 0.2 seconds. The
                        // kind's number is in the file name, so uses with different kinds do not
                        // overwrite each other.
                        shot = true;
                        ShootStage(std::string("stage-skill-") + std::to_string(static_cast<int>(shotKind)));
                    }
                }
            }
            // Stays set once the stage has been out of input idle with a new command in the log.
            // The logged count has to exceed the value the caller took before the tap.
            turnPlayed = turnPlayed || (State() != IngameState::InputIdle &&
                                        scene->Controller()->CommandQueue().GetLoggedCount() > movesBefore);
            if (turnPlayed && !anyShowing && State() == IngameState::InputIdle &&
                !scene->RenderManager().IsBusy()) {
                break;
            }
            // Stepping comes after looking, so effects already showing when the watch begins are
            // recorded too.
            Run(1);
        }
        return seen;
    }

    // The recording audio back end, the sound manager and the sound row of the reward counter.
    void InstallRewardSound() {
        // The recording back end goes in before the manager is created, so the manager has no
        // chance to start on another one.
        engine::audio::AudioBackend::Install(audio);
        SingletonHelper<KXSoundManager>::CreateComponent("SoundManager", true);
        auto row = std::make_shared<SoundRow>();
        row->UID = kRewardSound;
        row->SoundType = SoundType::UI;
        row->SoundClip = "Sound/Reward";
        row->Volume = 1;
        rewardClip = std::make_shared<engine::audio::AudioClip>();
        // The same path ties four things together: the row's clip name, the clip's own path, the
        // cache key and the name RewardSoundsPlayed looks for. Change them together or the count
        // stays at zero.
        rewardClip->SetPath(row->SoundClip);
        ResourceCacheEntry entry;
        entry.SetAsset(rewardClip, typeid(engine::audio::AudioClip));
        // With the clip in the cache under its path, a lookup there finds it without a sound file
        // on disk.
        ResourceCache::Add(row->SoundClip, std::move(entry));
        sounds.rows[kRewardSound] = row;
        SingletonHelper<ISoundTable>::SetInstance(&sounds);
    }
    std::size_t RewardSoundsPlayed() const {
        // Reads the whole record since SetUp, so the result is a running total, and sounds with
        // other clip names are left out.
        const auto& played = audio->GetPlayed();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [](const auto& one) { return one.clip == "Sound/Reward"; }));
    }

    // A sound table held in memory. It knows the rows a test puts into it and answers null for any
    // other id.
    struct SoundRows final : ISoundTable {
        std::shared_ptr<SoundRow> GetDataByUID(std::uint32_t uid) const override {
            const auto found = rows.find(uid);
            return found == rows.end() ? nullptr : found->second;
        }
        std::map<std::uint32_t, std::shared_ptr<SoundRow>> rows;
    };

    static constexpr std::uint32_t kHammer = 9301, kBrush = 9302, kPin = 9303;
    // Has to be the id the reward counter plays; with another id the table has no row for it and
    // no landing would be heard.
    static constexpr std::uint32_t kRewardSound = 679683;
    SoundRows sounds;
    // The fixture keeps its own share of the installed back end, which lets a test read the played
    // clips.
    std::shared_ptr<engine::audio::NullAudioBackend> audio =
        std::make_shared<engine::audio::NullAudioBackend>();
    std::shared_ptr<engine::audio::AudioClip> rewardClip;
    KXContentsCommonCategory contents;
    test::ItemTableFixture items;
    // Created in SetUp and destroyed in TearDown by this fixture.
    engine::Node* skillScripts_ = nullptr;
    std::vector<std::uint32_t> savedConsumables_;
};

// The three items are used one after the other in the same stage, so each use starts from the
// board the previous one left.
TEST_F(StageSkillFlightTest, EachSkillStepFliesOrPlaysOneEffectOfItsKindThatEnds) {
    UseStage(3301, kBoard, 99);
    BringItem(kHammer, 9401, SkillEffectType::BlockDestroyOnce);
    BringItem(kBrush, 9402, SkillEffectType::BlockChangeRedToChip01);
    BringItem(kPin, 9403, SkillEffectType::BlockChangeSkyToChip02);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));

    // The order of the rows is the order of use. The kind in target is both the cell to tap and,
    // for the two flights, the blocks to count.
    const struct {
        std::uint32_t item;
        BlockType target;
        EffectKind played;
        // One effect per block the skill changes, or a single one on the tapped block.
        bool perBlockOfTheKind;
    } kUses[] = {
        // The hammer swings on its block; the brush flies on a curve to every red and the pin straight to
        // every sky, from the item's icon.
        {kHammer, BlockType::Green, EffectKind::SkillNormal, false},
        {kBrush, BlockType::Red, EffectKind::SkillMoveTargetCurve, true},
        {kPin, BlockType::Sky, EffectKind::SkillMoveTarget, true},
    };
    for (const auto& use : kUses) {
        SCOPED_TRACE("item " + std::to_string(use.item));
        KXUIItemObject* icon = scene->MainScreen()->GetUIActorObject()->FindItemIcon(use.item);
        ASSERT_NE(icon, nullptr);
        Tap(&icon->GetNode());
        // Tapping the icon opens the selection of a block; the skill is not used until a cell is
        // tapped.
        ASSERT_TRUE(scene->Controller()->Session().IsBlockSelectMode);
        const BoardPoint target = FindCell(use.target);
        // Counted on the present board, before the skill changes it. Three reds at this moment
        // mean three curved flights.
        const std::size_t expected = use.perBlockOfTheKind ? CountCells(use.target) : 1;
        ASSERT_NE(target, BoardPoint::None());
        const std::int32_t movesBefore = scene->Controller()->CommandQueue().GetLoggedCount();
        TapCell(target);
        Run(1);
        const auto seen = WatchEffectsUntilIdle(movesBefore, use.played);
        // Exactly one more: the tap on the icon and the falling blocks must not log commands of
        // their own.
        EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), movesBefore + 1)
            << "the item was used";
        std::string kinds;
        for (const auto& [kind, effects] : seen) {
            kinds += std::to_string(static_cast<int>(kind)) + " ";
        }
        ASSERT_TRUE(seen.contains(use.played)) << "seen: " << kinds;
        EXPECT_EQ(seen.at(use.played).size(), expected);
        // Effects of further kinds may show as well, but the two other skill kinds must be absent,
        // or a step has played the wrong effect.
        for (const EffectKind other :
             {EffectKind::SkillNormal, EffectKind::SkillMoveTargetCurve, EffectKind::SkillMoveTarget}) {
            if (other != use.played) {
                EXPECT_FALSE(seen.contains(other)) << static_cast<int>(other);
            }
        }
        // The pointers still serve after the watch because a pooled effect is switched off when it
        // ends and its object is kept.
        for (const KXUIEffect* effect : seen.at(use.played)) {
            EXPECT_FALSE(effect->GetNode().IsActiveSelf()) << "the effect ended";
        }
        EXPECT_EQ(State(), IngameState::InputIdle);
    }
    // The flights read over the board: fully seen soon after they leave, and no smaller than a block.
    EXPECT_GE(faintestFlight, 0.95f);
    EXPECT_GE(smallestFlight, static_cast<float>(scene->MainScreen()->GetUICellSizeY()));
}

// P G P R / G P Y S / R Y S G / Y S G Y: swapping (1,0) with (1,1) lines up three purples.
const std::vector<std::string> kPurpleMove = {"PGPR", "GPYS", "RYSG", "YSGY"};

TEST_F(StageSkillFlightTest, BuildingsLeftAtTheClearLandTheirRewardOnTheCounterWithASoundAndAPulse) {
    // Every merge level left on the board at the end is worth 10 reward material.
    contents.IngameEndBuildingRewardList.assign(21, 10);
    // Installed before the stage is entered. All entries are worth the same, so a landing adds
    // exactly 10 whatever the level of its merge block.
    SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
    // Nothing falls in, so the finish time makes no merge block of its own.
    UseStage(3302, kPurpleMove, {{BlockType::Purple, 3}}, false);
    BringItem(kBrush, 9402, SkillEffectType::BlockChangeRedToChip01);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // The brush makes merge blocks of both reds.
    Tap(&scene->MainScreen()->GetUIActorObject()->FindItemIcon(kBrush)->GetNode());
    TapCell(FindCell(BlockType::Red));
    // The input state may still be idle just after the tap, so the test first waits for the reds
    // to disappear and then for the stage to settle.
    ASSERT_TRUE(RunUntil([this] { return CountCells(BlockType::Red) == 0; }));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));

    const KXUIIngameRewardInfo& reward = *scene->MainScreen()->m_UIRewardInfo;
    const engine::ui::UITweener& pulse = *reward.m_Tween;
    // The top row becomes P P P R in terms of the starting board, which meets the mission of three
    // purples and ends the stage with the two merge blocks still standing.
    Drag(1, 0, 1, 1);
    // The counter as of the previous frame. Going from 0 to 10 is the first landing and from 10 to
    // 20 the second; a step of another size is no landing.
    std::int32_t counted = reward.GetReward();
    std::size_t landings = 0;
    ASSERT_TRUE(RunUntil([&] {
        // A landing adds one building's reward; the finish time's own count-up sets the counter instead.
        if (reward.GetReward() == counted + 10) {
            ++landings;
            EXPECT_EQ(RewardSoundsPlayed(), landings) << "one sound per landing";
            EXPECT_TRUE(pulse.IsEnabled()) << "the icon pulses";
            // A scale above 1 shows that the pulse has already moved the icon on the landing's own
            // frame, beyond being switched on.
            EXPECT_GT(pulse.GetTransform().GetLocalScale().x, 1.0f);
        }
        counted = reward.GetReward();
        return State() == IngameState::ResultGame;
    }));
    // The board had reds at (3,0) and (0,2), and the brush turned both into merge blocks.
    EXPECT_EQ(landings, 2u) << "one per merge block";
}

TEST_F(StageSkillFlightTest, EveryIdleBlockShimmersNowAndThen) {
    UseStage(3303, kBoard, 99);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // Every block's sheen flashes within the light's longest interval.
    std::set<const KXUIBlockObject_Normal*> flashed;
    // No move is made during these 480 frames, so the objects on the cells stay the same and can
    // be collected by pointer.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const KXUIBlockObject_Normal* block = NormalObjectAt(x, y);
                ASSERT_NE(block, nullptr);
                // The light counts as playing during the pause between two flashes as well, so
                // this has to hold on every frame, while the alpha rises above zero only during a
                // flash.
                ASSERT_TRUE(block->m_VirtualLight->IsPlaying());
                if (block->m_VirtualLight->m_TargetWidget->GetAlpha() > 0) {
                    flashed.insert(block);
                }
            }
        }
        Run(1);
    }
    EXPECT_EQ(flashed.size(), 16u);
}

// The item that upgrades a merge block greys every colour block while it waits for its target: a grey
// block does not shimmer, and once the item is put back no block keeps a white sheen.
TEST_F(StageSkillFlightTest, AGreyBlockNeitherShimmersNorKeepsAWhiteSheenOnceTheItemIsPutBack) {
    constexpr std::uint32_t kUid = 3305;
    const std::int32_t level = AddStageOnNextLevel(kUid, kBoard, {{BlockType::Red, 99}});
    // The stage record itself is edited, so this has to happen before FillStageSetupByUID reads it
    // into params.
    for (auto& cell :
         SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(kUid)->LayerData->BlockList) {
        // The corner cell becomes a gimmick, which leaves 15 of the 16 cells with colour blocks.
        if (cell->X == 3 && cell->Y == 3) {
            cell->BlockType = BlockType::Gimmick;
            cell->BlockTypeExt = GimmickType::G_VezidErere;
            cell->Value01 = 1;
        }
    }
    // Starting from empty params also drops the start items, which is why BringItem follows
    // further down.
    params = IngameStartParams{};
    params.FieldLevel = level;
    params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
    ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, kUid));
    BringItem(kHammer, 9405, SkillEffectType::BlockChangeUpgradeOnce);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIItemObject* icon = scene->MainScreen()->GetUIActorObject()->FindItemIcon(kHammer);
    ASSERT_NE(icon, nullptr);
    Tap(&icon->GetNode());
    ASSERT_TRUE(scene->Controller()->Session().IsBlockSelectMode);

    int greyed = 0;
    float brightest = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // Starts again on each frame, so the check below sees the last frame's count. The
        // brightest sheen is kept across all frames, so a single flash would fail the test.
        greyed = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const KXUIBlockObject_Normal* block = NormalObjectAt(x, y);
                // A light that is not playing is what marks a block as grey here. A cell without a
                // normal block is passed over.
                if (block != nullptr && !block->m_VirtualLight->IsPlaying()) {
                    ++greyed;
                    brightest = std::max(brightest, block->m_VirtualLight->m_TargetWidget->GetAlpha());
                }
            }
        }
        Run(1);
    }
    EXPECT_EQ(greyed, 15) << "every colour block is grey";
    EXPECT_EQ(brightest, 0.0f) << "a grey block's sheen shows";

    Tap(scene->MainScreen()->m_BlockSelectInfo->m_ItemCancelBtn.Get());
    ASSERT_FALSE(scene->Controller()->Session().IsBlockSelectMode);
    Run(1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (const KXUIBlockObject_Normal* block = NormalObjectAt(x, y)) {
                EXPECT_TRUE(block->m_VirtualLight->IsPlaying());
                // The light is playing again but its next flash has not begun, so any alpha left
                // at this point would be a sheen that stuck.
                EXPECT_EQ(block->m_VirtualLight->m_TargetWidget->GetAlpha(), 0.0f) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace kx::testing
