/*
 * Checks how the queue plays skill scripts: the timing of their entries, the choice of effect, the
 * length of flights and the change made to the target blocks at the end. A test builds a script,
 * hands its address to a queued record, adds block snapshots and steps frames until the queue is
 * idle. The recorder reads the fixture's own clock through a pointer, so recorded times and
 * measured idle times lie on the same scale. That clock runs on through a whole test, which
 * matters when one test plays several scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardview/directs/ISkillDirectEffects.h"
#include "boardview/moves/BoardMoveUtil.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillDirectData.h"
#include "tests/boardview/directs/BoardDirectFixture.h"

namespace kx {
namespace {

// Every skill effect started, with the game time of the frame it started in.
class RecordingSkillEffects final : public ISkillDirectEffects {
public:
    // One started effect. duration is 0 for smoke and complete, which are given none, and leftSide
    // carries a meaning only for a curve.
    struct Played {
        std::string what;
        float at;
        float duration;
        bool leftSide;
    };
    void PlaySkillMoveTargetCurve(const KXSkillDirectSequenceInfoData&, engine::Vec3, engine::Vec3,
                                  bool leftSide, float duration) override {
        played.push_back({"curve", *clock, duration, leftSide});
    }
    void PlaySkillMoveTarget(const KXSkillDirectSequenceInfoData&, engine::Vec3, engine::Vec3, float,
                             float duration) override {
        played.push_back({"move", *clock, duration, false});
    }
    void PlaySkillNormal(const KXSkillDirectSequenceInfoData&, engine::Vec3, float, bool,
                         float duration) override {
        played.push_back({"normal", *clock, duration, false});
    }
    void PlaySmoke(engine::Vec3) override { played.push_back({"smoke", *clock, 0, false}); }
    void PlaySkillBlockChangeComplete(engine::Vec3) override {
        played.push_back({"complete", *clock, 0, false});
    }

    // Borrowed from the fixture. It must be set before the first effect plays, since each
    // recording method reads through it.
    const float* clock = nullptr;
    std::vector<Played> played;
};

class SkillDirectTest : public testing::BoardDirectFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        BoardDirectFixture::SetUp();
        RegisterSkillDirectRecords();
        skillEffects.clock = &now;
        // The queue is released and bound again so that its context includes the skill effect
        // recorder and the board.
        queue.Release();
        DirectContext context;
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.sound = &sound;
        context.effects = &directEffects;
        context.board = &board;
        context.session = &session;
        context.skillEffects = &skillEffects;
        queue.Init(context);
    }

    // Builds an entry with just its timing and action; a test sets further fields such as targets,
    // sound or effect on the returned copy.
    static KXSkillDirectSequenceData Entry(float startDelay, float duration,
                                           SkillDirectActionType action = SkillDirectActionType::Normal) {
        KXSkillDirectSequenceData entry;
        entry.m_StartDelayTime = startDelay;
        entry.m_Duration = duration;
        entry.m_SequenceInfoData.m_ActionType = action;
        return entry;
    }

    template <typename Record>
    Record& QueueScript(const KXSkillDirectData& script) {
        auto& record = Queue<Record>();
        // Only the address is stored, so the script must outlive the run. The tests therefore keep
        // it as a local declared before the record is queued.
        record.DirectData = &script;
        return record;
    }

    // Frames until the queue is idle; answers the game time at which it became idle.
    float RunUntilIdle(float limit = 5.0f) {
        // limit is a point on the game clock, not a span. A test that runs several scripts passes
        // now + 5.0f, because now is not set back between runs. Reaching the limit also returns
        // now, so the result alone doesn't show that the queue became idle.
        while (queue.IsBusy() && now < limit) {
            Tick();
        }
        return now;
    }
    void Tick() {
        // The clock moves before the frame is run, so an effect is stamped with the time of the
        // frame it starts in.
        now += kFrame;
        Frame(kFrame);
    }

    float now = 0.0f;
    RecordingSkillEffects skillEffects;
};

TEST_F(SkillDirectTest, EntriesRunOneAfterAnotherAndTheEndHookWaitsTheEndDelay) {
    KXSkillDirectData script;
    script.m_EndDelayTime = 0.4f;
    script.m_SequenceDataList = {Entry(0.2f, 0.5f), Entry(0.0f, 0.3f)};
    IngameBlockActor* actor = PlaceBlock(1, 2, 2);
    auto& record = QueueScript<SkillBlockTypeChangeDirectData>(script);
    record.Block1 = Snapshot(1, 2, 2, BlockType::Gimmick, GimmickType::G_VezidErere);
    record.Block1->Level = 3;
    float levelChangedAt = -1;
    // Steps by hand instead of calling RunUntilIdle because the actor has to be looked at after
    // each frame to catch the moment its level changes.
    while (queue.IsBusy() && now < 5.0f) {
        Tick();
        if (levelChangedAt < 0 && actor->currValue01 == 3) {
            levelChangedAt = now;
        }
    }
    ASSERT_EQ(skillEffects.played.size(), 2u);
    // The direct starts in the first frame and steps from the second; each change of state is acted on one
    // frame later.
    EXPECT_NEAR(skillEffects.played[0].at, kFrame + 0.2f, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(skillEffects.played[0].duration, 0.5f);
    // The first entry takes 0.2 s of delay and 0.5 s of duration, so the second starts at about
    // 0.733 s, two single frames included.
    EXPECT_NEAR(skillEffects.played[1].at, kFrame + 0.7f + kFrame, 1.5f * kFrame);
    // From 0.733 s, the duration of 0.3 s, one frame and the end delay of 0.4 s lead to a level
    // change at about 1.45 s.
    EXPECT_NEAR(levelChangedAt, skillEffects.played[1].at + 0.3f + kFrame + 0.4f, 1.5f * kFrame);
}

TEST_F(SkillDirectTest, AnEmptyScriptWaitsOnlyItsEndDelay) {
    KXSkillDirectData script;
    script.m_EndDelayTime = 0.4f;
    QueueScript<SkillBlockDestroyDirectData>(script);
    const float idleAt = RunUntilIdle();
    EXPECT_TRUE(skillEffects.played.empty());
    // Three frames of starting and changing state come on top of the delay, which makes about 0.45
    // s.
    EXPECT_NEAR(idleAt, 0.4f + 3 * kFrame, 1.5f * kFrame);
}

// The first case is 300 / 100 * 0.1 + 0.2 = 0.5 s; the z difference of 50 adds nothing.
TEST(SkillFlightTimeTest, AFlightLastsItsDistanceOverTheStandardDistanceTimesTheDurationPlusTheMinimum) {
    // Only x and y count.
    EXPECT_NEAR(BoardMoveUtil::GetMoveDuration({0, 0, 0}, {300, 0, 50}, 0.2f, 100.0f, 0.1f), 0.5f, 1e-5f);
    // Without any distance just the minimum of 0.2 s is left, so a flight never takes less.
    EXPECT_NEAR(BoardMoveUtil::GetMoveDuration({0, 0, 0}, {0, 0, 0}, 0.2f, 100.0f, 0.1f), 0.2f, 1e-5f);
    // A standard distance of 0 must not be divided by; the flight takes one duration plus the
    // minimum, 0.1 + 0.2 = 0.3 s.
    EXPECT_NEAR(BoardMoveUtil::GetMoveDuration({0, 0, 0}, {300, 0, 0}, 0.2f, 0.0f, 0.1f), 0.3f, 1e-5f)
        << "no standard distance: every flight counts as standard";
}

TEST_F(SkillDirectTest, AScriptFlightIsTimedInScriptUnitsOfHalfTheReferenceHeight) {
    // Half a script unit (320 world units) at a standard distance of a quarter unit takes two durations.
    KXSkillDirectData script;
    KXSkillDirectSequenceData entry = Entry(0.0f, 0.1f, SkillDirectActionType::MoveTarget);
    entry.m_SequenceInfoData.m_SrcTargetType = SkillDirectTargetType::Block01;
    // The flight ends at the record's Position, which is set below to a point 320 above the
    // block's cell.
    entry.m_SequenceInfoData.m_DestTargetType = SkillDirectTargetType::SkillIconCenter;
    entry.m_SequenceInfoData.m_MoveStandardDistance = 0.25f;
    entry.m_SequenceInfoData.m_MoveMinTime = 0.2f;
    script.m_SequenceDataList = {entry};
    PlaceBlock(1, 1, 2);
    auto& record = QueueScript<SkillBlockDestroyDirectData>(script);
    record.Block1 = Snapshot(1, 1, 2);
    record.Position = mapper.CellToWorld(1.0f, 2.0f) + engine::Vec3{0, 320, 0};
    RunUntilIdle();
    ASSERT_EQ(skillEffects.played.size(), 1u);
    EXPECT_EQ(skillEffects.played[0].what, "move");
    // 320 world units are 0.5 script units, so the flight takes 0.5 / 0.25 * 0.1 + 0.2 = 0.4 s.
    EXPECT_NEAR(skillEffects.played[0].duration, 0.4f, 1e-4f);
}

TEST_F(SkillDirectTest, EachActionPlaysItsEffectOrItsFixedPlaceEffect) {
    struct Case {
        SkillDirectActionType action;
        SkillDirectEffectType effect;
        SkillCurveDirectionType curve;
        std::string played;
        bool leftSide;
    };
    // Smoke and ChangeComplete take the place of a normal or straight move effect. A curve is the
    // exception: it plays as a curve even when Smoke is set, as the fourth row shows.
    const Case cases[] = {
        {SkillDirectActionType::Normal, SkillDirectEffectType::None, {}, "normal", false},
        {SkillDirectActionType::Normal, SkillDirectEffectType::Smoke, {}, "smoke", false},
        {SkillDirectActionType::MoveTarget, SkillDirectEffectType::ChangeComplete, {}, "complete", false},
        {SkillDirectActionType::MoveTargetCurve, SkillDirectEffectType::Smoke, SkillCurveDirectionType::Left,
         "curve", true},
        {SkillDirectActionType::MoveTargetCurve, SkillDirectEffectType::None, SkillCurveDirectionType::Right,
         "curve", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        // Empties the list so that exactly two effects, the main action and its sub-action, are
        // expected per case.
        skillEffects.played.clear();
        KXSkillDirectData script;
        KXSkillDirectSequenceData entry = Entry(0.0f, 0.1f, c.action);
        entry.m_SequenceInfoData.m_EffectType = c.effect;
        entry.m_SequenceInfoData.m_CurveDirectionType = c.curve;
        // A sub-action starts with its main action.
        entry.m_SubSequenceInfoDataList.push_back(entry.m_SequenceInfoData);
        script.m_SequenceDataList = {entry};
        QueueScript<SkillBlockDestroyDirectData>(script);
        RunUntilIdle(now + 5.0f);
        ASSERT_EQ(skillEffects.played.size(), 2u);
        for (const auto& played : skillEffects.played) {
            EXPECT_EQ(played.what, c.played);
            EXPECT_FLOAT_EQ(played.at, skillEffects.played[0].at);
            // The side is compared for curves alone, because the other effects are recorded with a
            // fixed false.
            if (c.played == "curve") {
                EXPECT_EQ(played.leftSide, c.leftSide);
            }
        }
    }
}

TEST_F(SkillDirectTest, TheScriptsSoundPlaysWithItsStep) {
    KXSkillDirectData script;
    KXSkillDirectSequenceData entry = Entry(0.1f, 0.1f);
    // The script stores the sound as a plain integer, so the enum value is cast on the way in.
    entry.m_SequenceInfoData.m_SoundID = static_cast<std::int32_t>(IngameSoundType::Common_Shuffle);
    script.m_SequenceDataList = {entry};
    QueueScript<SkillBlockDestroyDirectData>(script);
    RunUntilIdle();
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_Shuffle});
}

TEST_F(SkillDirectTest, TheDestroyingScriptHitsItsFirstBlockOnlyWhenItHasOne) {
    KXSkillDirectData script;
    script.m_EndDelayTime = 0.1f;
    IngameBlockActor* actor = PlaceBlock(1, 2, 2);
    // Block1 is left unset. The script still has to run to its end, with no destroy effect and the
    // actor still red.
    QueueScript<SkillBlockDestroyDirectData>(script);
    RunUntilIdle();
    EXPECT_TRUE(directEffects.destroyed.empty());
    EXPECT_EQ(actor->type, BlockType::Red);

    auto& record = QueueScript<SkillBlockDestroyDirectData>(script);
    // Green differs from the actor's red, which proves that both the destroy effect and the
    // actor's new type come from the snapshot.
    record.Block1 = Snapshot(1, 2, 2, BlockType::Green);
    RunUntilIdle(now + 5.0f);
    ASSERT_EQ(directEffects.destroyed.size(), 1u);
    EXPECT_EQ(directEffects.destroyed[0].block, BlockType::Green);
    EXPECT_EQ(actor->type, BlockType::Green);
}

TEST_F(SkillDirectTest, TheChangingScriptCountsBothTargetsUpAndGivesTheirSnapshotsBack) {
    KXSkillDirectData script;
    IngameBlockActor* first = PlaceBlock(1, 2, 2);
    IngameBlockActor* second = PlaceBlock(2, 3, 2);
    // Empties the pool after the blocks are placed, so the count at the end covers only what this
    // direct gives back.
    BlockSnapshot::ClearPool();
    auto& record = QueueScript<SkillBlockTypeChangeDirectData>(script);
    record.Block1 = Snapshot(1, 2, 2, BlockType::Gimmick, GimmickType::G_VezidErere);
    record.Block1->Level = 2;
    record.Block2 = Snapshot(2, 3, 2, BlockType::Gimmick, GimmickType::G_VezidErere);
    // The levels differ, 2 and 5, so values written to the wrong target would be noticed.
    record.Block2->Level = 5;
    RunUntilIdle();
    EXPECT_EQ(first->currValue01, 2);
    EXPECT_EQ(second->currValue01, 5);
    // Both snapshots were made while the pool was empty, so a count of 2 means that each came back
    // once.
    EXPECT_EQ(BlockSnapshot::PoolCount(), 2u);
}

}  // namespace
}  // namespace kx
