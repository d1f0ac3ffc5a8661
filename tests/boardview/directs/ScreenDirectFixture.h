/*
 * Runs screen directs through the real DirectQueue while an effect player and a main screen made
 * for tests write down what they are asked to do. A test takes a record from the queue, fills it
 * in and steps frames; the queue plays the direct against the bound context and the doubles note
 * the requests. Lengths set on the doubles beforehand decide how long a banner, a flight or the
 * screen's opening lasts, so timing can be checked without real animations.
 */
#pragma once

#include <string>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/SnapshotDirectData.h"
#include "boardview/directs/DirectQueue.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/views/IIngameMainUI.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "ingame/session/IngameSessionInfo.h"
#include "tests/boardview/support/BoardViewFixture.h"

namespace kx::testing {

// Records every effect a direct asks for, with the game time it was asked at; flights take the times set.
class RecordingScreenEffects final : public IDirectEffectPlayer {
public:
    // Methods with an empty body leave no entry in calls, so comparing Names() with an exact list
    // says nothing about them.
    void PrepareForBoard(const StageBlockKinds&) override {}
    void PlayBlockSwapMove(engine::Vec3, engine::Vec3, float) override {}
    void PlayGameWinAnim() override {}
    void PlayBlockDestroyed(BlockType, engine::Vec3 position, float) override { Log("destroyed", position); }
    void PlayBlockMatchEffect(engine::Vec3) override {}
    void PlayBlockMergeComplete(engine::Vec3, bool, bool, BlockType, GimmickType, BlockType,
                                GimmickType) override {}
    void PlayBlockMakeSpecialBlockCell(engine::Vec3) override {}
    void PlayIceBrickDecreaseHP(engine::Vec3) override {}
    void PlayBubbleDecreaserHP(int, engine::Vec3) override {}
    void PlayGimmickBrickHit(int, engine::Vec3) override {}
    void PlayShuffle(engine::Vec3) override {}
    void PlayBlockMakeBuilding(BlockType, engine::Vec3, float) override {}
    void PlayComboPlus(engine::Vec3 position, int count) override {
        Log("combo " + std::to_string(count), position);
    }
    void PlayImpossibleSwapBlockWarning(engine::Vec3 position) override { Log("swap warning", position); }
    void PlayImpossibleSelectBlockWarning(engine::Vec3 position) override { Log("select warning", position); }
    void PlayIngameMakeBuilding(engine::Vec3 position, int level) override {
        Log("building " + std::to_string(level), position);
    }
    void PlaySpiderWebMoveTarget(std::uint32_t, engine::Vec3, engine::Vec3 to, float) override {
        Log("line", to);
    }
    void PlayGimmickHeartRingBoxHit(engine::Vec3 position) override { Log("tower hit", position); }
    void PlayGimmickHeartRingBoxMoveTarget(engine::Vec3, engine::Vec3 to, float) override { Log("shot", to); }
    void PlayGimmickHeartRingBoxTargetChange(engine::Vec3 position) override { Log("change", position); }
    float PlayStageStartDirect(const IngameSessionInfo&, const std::vector<engine::Vec3>& positions,
                               int) override {
        bannerPositions = positions;
        Log("banner");
        return bannerLength;
    }
    void PlayIngameMissionMoveStart(engine::Vec3 position) override { Log("mission start", position); }
    // Logs where the flight starts and keeps its end apart in flightTargets. The callback is never
    // run, so the caller learns about the landing only from the returned time.
    float PlayIngameMissionMoveTarget(BlockType, GimmickType, PropType, int, engine::Vec3 from,
                                      engine::Vec3 to, std::function<void()>) override {
        Log("mission flight", from);
        flightTargets.push_back(to);
        return flightTime;
    }
    float PlayIngameMakeReward(engine::Vec3 from, engine::Vec3) override {
        Log("reward flight", from);
        return flightTime;
    }

    struct Call {
        std::string what;
        engine::Vec3 position;
        float at;
    };
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls) {
            names.push_back(call.what);
        }
        return names;
    }

    std::vector<Call> calls;
    std::vector<engine::Vec3> bannerPositions;
    std::vector<engine::Vec3> flightTargets;
    // Seconds handed back to the caller as the length of the effect; 0 makes the banner or flight
    // take no time.
    float bannerLength = 0;
    float flightTime = 0;

private:
    // Stamps the entry with the game time so that tests can measure the gap between two effects. A
    // request without a place, such as the banner, is logged at the origin.
    void Log(std::string what, engine::Vec3 position = {}) {
        calls.push_back({std::move(what), position, engine::Time::GetTime()});
    }
};

// The parts of the in-game screen the directs reach: mission icons at x = 10 * index, a reward counter.
class FakeMainScreen final : public IIngameMainUI {
public:
    KXUIBoard* GetUIBoard() override { return nullptr; }
    void PlayIngameShowAnimTransform() override { ++showAnimations; }
    float GetIngameShowAnimationDuration() const override { return showDuration; }
    engine::Vec3 GetSkillIconObjectWorldPos() const override { return {}; }
    void UpdateCurrPointLabel() override {}
    void UpdateGradePointUI() override { ++gradeRefreshes; }
    void UpdateRoundUI() override {}
    void MoveMultiLineBG(const BoardModel&, float) override {}
    engine::Vec3 GetRewardUIIconWorldPos() const override { return {0, 50, 0}; }
    void AddRewardMaterial(int amount) override {
        reward += amount;
        rewardAt = engine::Time::GetTime();
    }
    engine::Vec3 GetMissionIconGridWorldPos() const override { return {}; }
    void SetActiveMissionIconAll(bool active) override {
        iconsShown = active;
        iconsShownAt = engine::Time::GetTime();
    }
    // The x differs per index so that a mixed-up index shows: mission 2 sits at (20, 100, 0).
    engine::Vec3 GetMissionIconObjectWorldPos(int index) const override {
        return {10.0f * static_cast<float>(index), 100, 0};
    }
    engine::ui::Vec2 GetMissionIconObjectSize(int) const override { return {}; }
    void IncMissionIconObjectCount(int index) override { increments.push_back(index); }
    void DeactiveMissionIconObjectAll() override {}
    void SetActiveMultiLineBGTop(bool) override {}
    void SetActiveMultiLineBGBottom(bool) override {}

    float showDuration = 0;
    int showAnimations = 0;
    int gradeRefreshes = 0;
    bool iconsShown = false;
    // Stays -1 until the first call, then holds the game time of the latest one.
    float iconsShownAt = -1;
    int reward = 0;
    float rewardAt = -1;
    std::vector<int> increments;
};

// A running engine for the directs' routines, the direct queue bound to the board view, a session with
// three missions in its round and the fake screen. Game frames last 1/60 s.
class ScreenDirectFixture : public BoardViewFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        // The base runs first because the context below takes the addresses of its pool, mapper
        // and sound.
        BoardViewFixture::SetUp();
        RoundMissionSet round;
        round.Missions.resize(3);
        session.Rounds.push_back(round);
        DirectContext context;
        // The context holds pointers to fixture members, so a test may assign a fresh value to
        // screen or screenEffects without binding the queue again.
        context.blockPool = &pool;
        context.mapper = &mapper;
        context.sound = &sound;
        context.effects = &screenEffects;
        context.session = &session;
        context.mainUI = &screen;
        queue.Init(context);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the queue lets go of its context before the base fixture is
        // torn down.
        queue.Release();
        BoardViewFixture::TearDown();
    }

    // Moves the engine first, then the queue, then the actors, so an action the queue starts is
    // ticked by its actor in the same frame.
    void GameFrame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            backend.Step(1);
            queue.Tick();
            pool.Tick();
        }
    }
    // Returns a reference to a record the queue already owns. Moving the unique_ptr leaves the
    // object in place, so a test can fill in the fields after queueing, as long as it does so
    // before the next GameFrame.
    template <typename T>
    T& Queue() {
        std::unique_ptr<DirectData> record = queue.TakeData(T::KindValue);
        // A record of another type than T throws std::bad_cast here instead of being filled in
        // wrongly.
        T& typed = dynamic_cast<T&>(*record);
        queue.Enqueue(std::move(record));
        return typed;
    }
    // Describes a red, normal block without needing an actor in the pool, which lets a test queue
    // a direct for a block that is gone.
    static std::unique_ptr<BlockSnapshot> Snapshot(std::uint32_t id, int x, int y) {
        BoardCell cell;
        cell.BlockId = id;
        cell.BlockType = BlockType::Red;
        cell.GimmickType = GimmickType::Normal;
        auto snapshot = BlockSnapshot::Create(cell, 0.0f);
        snapshot->Position = {x, y};
        return snapshot;
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, kFrame};
    RecordingScreenEffects screenEffects;
    FakeMainScreen screen;
    IngameSessionInfo session;
    // Declared last and so destroyed first, before the effects, screen and session its context
    // points to.
    DirectQueue queue;
};

}  // namespace kx::testing
