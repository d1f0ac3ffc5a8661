#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/FakeClock.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "ingame/controller/IngameLogicController.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"

namespace kx::test {

// The game's tables read from a data folder in their text form and published for the process.
class ContentTables {
public:
    explicit ContentTables(const std::string& dataDir);
    ~ContentTables();
    ContentTables(const ContentTables&) = delete;
    ContentTables& operator=(const ContentTables&) = delete;

    bool IsLoaded() const { return loaded_; }
    const std::string& Error() const { return error_; }
    // The field levels of the Normal list with their stage ids, in field order.
    std::vector<std::pair<std::int32_t, std::uint32_t>> FieldStages() const;

private:
    TableFileStore files_;
    TagDataLoader loader_;
    std::unique_ptr<engine::Node> gameSettings_;
    bool loaded_ = false;
    std::string error_;
};

struct AutoPlayResult {
    bool Ended = false;    // the stage reached its result
    bool Cleared = false;  // every round's missions were complete
    std::int32_t Turns = 0;
    std::int32_t Rounds = 0;        // rounds reached
    std::int32_t MissionsLeft = 0;  // blocks still to collect when it ended
    std::int32_t GoldBoxes = 0;     // gold boxes bought when no swap was left
    std::int32_t Frames = 0;
    std::int64_t Score = 0;
    std::int32_t RewardMaterial = 0;            // what the finish time credited
    std::uint64_t BoardDigest = 0;              // every block of the board as it ended
    std::int32_t Seed = 0;                      // the stage's seed as its random source took it
    std::vector<IngameCommand> Commands;        // what the player did, as a resume record keeps it
    IngameState LastState = IngameState::None;  // where a run that did not end stood
};

// How a run of a stage goes besides its seed.
struct StageRun {
    std::int64_t Gold = 0;
    std::int32_t FrameBudget = 0;
    // The player stops once this many turns are played and the stage waits for the next move, and leaves
    // the stage there; 0 stops when it first waits, before any move. Negative: the stage plays to its result.
    std::int32_t StopAfterTurns = -1;
    // Recorded commands that the stage replays first, as a resumed stage does.
    std::vector<IngameCommand> Resume;
};

// Plays one stage with the auto-play advisor on a headless board. When no swap is left the player answers
// the gold box as the game's auto-pilot does (bought while the purse pays for it, else declined, which
// loses the stage), and takes the skill a box offers that the same advice picks.
class StageAutoPlayer {
public:
    static constexpr std::int32_t kDefaultFrameBudget = 60000;
    // The gold a new player carries into a stage: the account's first gold and the first day's reward,
    // which pays the first three gold boxes of a stage.
    static constexpr std::int64_t kNewPlayerGold = 800;

    StageAutoPlayer();
    ~StageAutoPlayer();
    StageAutoPlayer(const StageAutoPlayer&) = delete;
    StageAutoPlayer& operator=(const StageAutoPlayer&) = delete;

    AutoPlayResult Play(std::int32_t fieldLevel, std::uint32_t stageUID, std::int32_t seed,
                        std::int64_t gold = kNewPlayerGold, std::int32_t frameBudget = kDefaultFrameBudget);
    AutoPlayResult Run(std::int32_t fieldLevel, std::uint32_t stageUID, std::int32_t seed,
                       const StageRun& run);
    // A run that stops after `turns` turns (0: when the stage first waits), replaying `resume` first.
    static StageRun Stopping(std::int32_t turns, std::vector<IngameCommand> resume = {}) {
        return {kNewPlayerGold, kDefaultFrameBudget, turns, std::move(resume)};
    }

private:
    struct Services;
    // The finish time draws its seed from the clock: a clock set by the run's seed makes every run repeat.
    engine::FakeClock clock_;
    engine::Engine engine_;
    engine::HeadlessBackend backend_;
    std::unique_ptr<Services> services_;
};

}  // namespace kx::test
