/*
 * Plays stages without a screen for the content tests and reports how each went. ContentTables
 * loads and publishes the tables that stage setup reads, so one has to be alive before a
 * StageAutoPlayer runs. Run gives a fresh controller the headless host and a player who answers
 * popups, then loops: step the engine, deliver waiting answers, tick the logic, look at the state.
 * Afterwards it copies the counters, a board digest and, for a run with a stopping point, the
 * commands, before it releases the controller. Host and player are shared by the runs of one
 * StageAutoPlayer.
 */
#include "tests/content/support/StageAutoPlay.h"

#include <chrono>
#include <functional>

#include "app/core/GameConstants.h"
#include "app/core/GameConstantsBuilder.h"
#include "board/ai/AutoPlayController.h"
#include "board/ai/BoxOfferAdvice.h"
#include "engine/Component.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/states/IInputIdleServices.h"
#include "tables/records/FieldRecords.h"
#include "tables/settings/GamePropertyDataTemplate.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/support/HeadlessControllerHost.h"

namespace kx::test {

// The loader is published before it loads. A failure does not throw: it leaves loaded_ false with
// the reason in error_, so callers check IsLoaded first.
ContentTables::ContentTables(const std::string& dataDir) : files_(dataDir), loader_(files_) {
    SingletonHelper<TagDataLoader>::SetInstance(&loader_);
    loaded_ = loader_.LoadText("TagRoot.txt", LanguageType::ENG, false, 0) != nullptr;
    if (!loaded_) {
        error_ = loader_.LastError();
    } else {
        // The skills gold and present boxes offer, as the game derives them at boot.
        loaded_ = GameConstantsBuilder().Build(loader_, &error_);
    }
    // Built whether or not the tables loaded. The node owns the published component, so
    // gameSettings_ has to live as long as the pointer is published.
    gameSettings_ = engine::Node::CreatePrototype("GamePropertyData");
    GamePropertyDataTemplate::Build(*gameSettings_);
    SingletonHelper<KXGamePropertyData>::SetInstance(gameSettings_->GetComponent<KXGamePropertyData>());
}

ContentTables::~ContentTables() {
    // Withdrawn before the members are destroyed, so that no published pointer outlasts its
    // object. The loader is released while it is still published and withdrawn last.
    SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
    loader_.Release();
    SingletonHelper<TagDataLoader>::SetInstance(nullptr);
}

// Gives an empty list when the field table or its Normal list is absent, which is why the tests
// check the size before they index.
std::vector<std::pair<std::int32_t, std::uint32_t>> ContentTables::FieldStages() const {
    std::vector<std::pair<std::int32_t, std::uint32_t>> stages;
    const KXFieldCategory* fields = SingletonHelper<KXFieldCategory>::Instance();
    const auto* list = fields != nullptr ? fields->GetFieldList(FieldListKind::Normal) : nullptr;
    if (list != nullptr) {
        for (const auto& row : *list) {
            stages.emplace_back(row->Level, row->StageMapUID);
        }
    }
    return stages;
}

namespace {

// Adds nothing of its own; it gives the headless host a component on a node to hold.
class RoutineHostComponent final : public engine::Cloneable<RoutineHostComponent> {};

using HeadlessHost = testsupport::HeadlessControllerHost;

// A player who answers the popups a frame later, as a screen would, the way the game's auto-pilot does:
// gold boxes are bought from a purse while it pays for them, and the advised skill of a box is taken.
struct PursePlayer final : IInputIdleServices {
    std::int64_t Gold = 0;
    std::int32_t GoldBoxesBought = 0;
    std::vector<std::function<void()>> Pending;

    void RunPending() {
        std::vector<std::function<void()>> now;
        // An answer may raise the next popup, which adds to Pending. Swapping the list out first
        // keeps this loop's iterators valid and leaves the new answer for the next call.
        now.swap(Pending);
        for (auto& answer : now) {
            answer();
        }
    }
    void StopPossibleSwapHints() override {}
    void ShowUseGoldBoxQuestion(std::int32_t boxesUsed, std::int32_t boxesAllowed, std::int32_t price,
                                AnswerCallback answer) override {
        // The choice is made and paid for when the question is asked; only the answer waits. A box
        // bought at 100 from a purse of 800 leaves 700 at once, so a later question sees the
        // reduced purse.
        const bool buy = BoxOfferAdvice::TakesGoldBox(boxesUsed, boxesAllowed, price, Gold);
        if (buy) {
            Gold -= price;
            ++GoldBoxesBought;
        }
        Pending.push_back([answer, buy] { answer(buy); });
    }
    bool IsUseGoldBoxQuestionShown() const override { return false; }
    void CloseUseGoldBoxQuestion() override {}
    void ShowSkillSelect(engine::Vec3, const std::vector<std::uint32_t>& candidates,
                         SkillChoiceCallback choice) override {
        const std::uint32_t skill = BoxOfferAdvice::PickSkill(candidates);
        // A pick of 0 means no skill was advised and is passed on as a refusal, with false as the
        // first argument.
        Pending.push_back([choice, skill] { choice(skill != 0, skill, engine::Vec3{}); });
    }
    void UseGold(UseGoldPlace, std::int32_t) override {}
    void SendExecuteItem(const std::string&, std::uint32_t, BoardPoint, BoardPoint) override {}
    void OpenInAppShop(std::uint32_t) override {}
    void StartBlockSelectMode(std::uint32_t, bool) override {}
    void EndBlockSelectMode() override {}
    void SetGrayMode(const std::vector<BoardCell*>&) override {}
    void ClearGrayMode(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void HighlightBlock(BoardPoint) override {}
    void StopBlockHighlight() override {}
    void ShowBuildingBalloon(const BoardCell&) override {}
    void ShowSelfHidingMessage(const std::string&) override {}
    engine::Vec3 GetItemIconWorldPos(std::uint32_t) const override { return {}; }
    engine::Vec3 GetBlockWorldPos(std::uint32_t) const override { return {}; }
};

// Counts only the current round: targets of 10 and 5 with 7 and 5 collected leave 3. Without a
// current round the answer is 0.
std::int32_t MissionsLeft(const IngameSessionInfo& session) {
    std::int32_t left = 0;
    if (const RoundMissionSet* round = session.GetCurrentRoundMissions()) {
        for (const MissionEntry& mission : round->Missions) {
            left += mission.TargetCount - mission.CurrentCount;
        }
    }
    return left;
}

// FNV-1a multiplies over what each cell holds, so that two runs that end on different boards are told apart.
std::uint64_t DigestOf(const BoardModel& board) {
    // Two fields to a word and two chains of multiplies side by side: a stage in the benchmarks ends with
    // this, and one chain through every field was a long wait on the multiplier.
    std::uint64_t first = 14695981039346656037ull;
    // A different start from the first chain, so the two do not begin in step.
    std::uint64_t second = 1099511628211ull;
    // The low half goes through uint32 so that a negative value cannot spill its sign bits into
    // the high half: pair(1, -1) gives 0x1FFFFFFFF.
    const auto pair = [](std::int64_t high, std::int64_t low) {
        return static_cast<std::uint64_t>(high) << 32 ^ static_cast<std::uint32_t>(low);
    };
    const auto mix = [](std::uint64_t& digest, std::uint64_t value) {
        digest = (digest ^ value) * 1099511628211ull;
    };
    // Cells are mixed in board order, so the same blocks in other places normally give another
    // digest. A cell field that is not mixed here cannot make two boards differ.
    for (const BoardCell* cell : board.Cells) {
        mix(first,
            pair(static_cast<std::int64_t>(cell->BlockType), static_cast<std::int64_t>(cell->GimmickType)));
        mix(second, pair(static_cast<std::int64_t>(cell->PropType), cell->Level));
        mix(first, pair(cell->Value2, cell->Value3));
        mix(second, pair(cell->GimmickHp, cell->PropHp));
    }
    // The second chain is rotated by one bit before the join; with a plain exclusive or, two equal
    // chains would cancel to 0.
    return first ^ (second << 1 | second >> 63);
}

}  // namespace

// Kept behind a pointer so that the header needs neither the headless host nor the player. Both
// outlive the controller of each run, which holds their addresses.
struct StageAutoPlayer::Services {
    HeadlessHost Host;
    PursePlayer Player;
};

// Long frames: the logic waits on timers that the headless presentation never stretches.
StageAutoPlayer::StageAutoPlayer() : backend_(engine_, 0.25), services_(std::make_unique<Services>()) {
    services_->Host.Host = engine::Node::Create("autoplay")->AddComponent<RoutineHostComponent>();
}

// Defined here, where Services is complete, because the unique_ptr needs the full type to delete
// it.
StageAutoPlayer::~StageAutoPlayer() = default;

AutoPlayResult StageAutoPlayer::Play(std::int32_t fieldLevel, std::uint32_t stageUID, std::int32_t seed,
                                     std::int64_t gold, std::int32_t frameBudget) {
    // The -1 sets no stopping point, so the stage plays to its result or until the frame budget is
    // spent.
    return Run(fieldLevel, stageUID, seed, StageRun{gold, frameBudget, -1, {}});
}

AutoPlayResult StageAutoPlayer::Run(std::int32_t fieldLevel, std::uint32_t stageUID, std::int32_t seed,
                                    const StageRun& run) {
    IngameStartParams params;
    params.FieldLevel = fieldLevel;
    params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
    if (!StageSetupBuilder::FillStageSetupByUID(params, stageUID)) {
        return {};  // an unknown stage never starts, so it is reported as one that did not end
    }
    // Set after the setup is filled, so that filling it cannot replace the run's seed.
    params.StageSetup.RandomSeed = seed;
    if (!run.Resume.empty()) {
        // Recorded commands need this start mode as well as the list itself; with an empty list
        // the start mode keeps its default.
        params.StartMode = StartMode::LoadLastStage;
        params.Commands = run.Resume;
    }
    // Tied to the seed, not the real time: seed 7 starts six seconds later than seed 1, on each
    // machine and in each repeat.
    clock_.SetUtcNow(engine::FakeClock::Utc(2026, 1, 1) + std::chrono::seconds(seed));

    services_->Player.Gold = run.Gold;
    services_->Player.GoldBoxesBought = 0;
    // Answers left from an earlier run hold callbacks from a controller that is gone, so they are
    // dropped and not run.
    services_->Player.Pending.clear();
    IngameControllerServices services;
    services.Host = &services_->Host;
    services.InputIdleServices = &services_->Player;
    services.BoxSkillPool = GameConstants::SelectableSkillUIDs;
    IngameLogicController controller;
    controller.Initialize(std::move(services));
    controller.StartStage(params);
    IngamePlayer* player = controller.Players().FindById(params.PlayerData.PlayerId);
    if (player != nullptr && player->AutoPlay != nullptr) {
        // Switched on after StartStage, before which the player is not looked up, and before
        // StartGame.
        player->AutoPlay->SetEnabled(true);
    }
    controller.StartGame();

    AutoPlayResult result;
    const IngameSessionInfo& session = controller.Session();
    // The breaks skip the increment, so a result reached in the third pass reports 2 frames. A run
    // that uses up its budget reports the full budget with Ended false.
    for (; result.Frames < run.FrameBudget; ++result.Frames) {
        backend_.Step(1);
        // Runs before the tick, so a popup raised in one tick is answered ahead of the next.
        services_->Player.RunPending();
        controller.TickFrame();
        result.LastState = controller.Machine()->GetCurrentStateId();
        if (result.LastState == IngameState::ResultGame) {
            result.Ended = true;
            break;
        }
        // A resumed stage also waits for input and counts turns while it replays, so it is not
        // left until the replay is over. With StopAfterTurns 0 the turn test holds at the first
        // wait.
        if (run.StopAfterTurns >= 0 && result.LastState == IngameState::InputIdle &&
            !controller.IsReplaying() && session.TurnUseCount >= run.StopAfterTurns) {
            controller.GiveUp();
            break;
        }
    }
    // A lost stage reaches ResultGame too, so Ended alone is no win: the last round must have been
    // reached and its missions completed.
    result.Cleared = result.Ended && session.IsLastRound() && session.IsCurrentRoundComplete();
    result.Turns = session.TurnUseCount;
    result.MissionsLeft = MissionsLeft(session);
    result.GoldBoxes = services_->Player.GoldBoxesBought;
    result.Score = session.Score;
    result.RewardMaterial = session.RewardMaterial;
    result.BoardDigest = DigestOf(controller.Board());
    result.Rounds = session.RoundNumber;
    result.Seed = controller.Random().Seed();
    // Kept for a stage the player left, the one a resume replays.
    const IngameCommandQueue& commands = controller.CommandQueue();
    // The first condition does not change inside the loop: a run without a stopping point copies
    // no commands.
    for (std::int32_t i = 0; run.StopAfterTurns >= 0 && i < commands.GetLoggedCount(); ++i) {
        result.Commands.push_back(*commands.GetLoggedAt(i));
    }
    // Comes after the last read, because session and commands are references into the controller.
    controller.Release();
    return result;
}

}  // namespace kx::test
