/*
 * Finds the running stage, describes it as text lines, tells whether its board waits for a move,
 * and keeps such lines in files. RunningStage supplies the controller that DescribeStage and
 * WaitsForMove work on. The lines come in a fixed order, so two descriptions can be compared by
 * index. WriteLines and ReadLines are a pair: what one writes, the other gives back line by line.
 */
#include "tests/app/support/StageSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/player/IngameItemSlot.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/states/IngameStateBase.h"
#include "ingameui/scene/SceneInGame.h"

namespace kx::testing {
namespace {

// Equal seeds do not show that two stages have drawn equally often; the next eight values do.
constexpr int kRandomDraws = 8;

// Takes an enum or a number of whatever width, since a scoped enum has no stream output of its own
// and an 8-bit integer would print as a character.
int Int(auto value) {
    return static_cast<int>(value);
}

}  // namespace

// The cast gives null when another scene is current, so the result doubles as a test for being in
// a stage. Fetch it again after stepping the game, as the scene may have changed.
IngameLogicController* RunningStage() {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    auto* scene = manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
    return scene != nullptr ? scene->Controller() : nullptr;
}

std::vector<std::string> DescribeStage(IngameLogicController& stage) {
    std::vector<std::string> lines;
    const IngameSessionInfo& session = stage.Session();
    std::ostringstream line;
    // Ends a line: stores the text built so far and empties the shared stream. Without it after
    // each fact, the next one would run on in the same line.
    const auto take = [&lines, &line] {
        lines.push_back(line.str());
        line.str({});
    };
    line << "stage level " << session.FieldLevel << " uid " << session.StageUID << " seed "
         << stage.Random().Seed() << " commands " << stage.CommandQueue().GetLoggedCount();
    take();
    line << "score " << session.Score << " moves " << session.TurnUseCount << " round " << session.RoundNumber
         << " box skills " << session.BoxSkillUseCount;
    take();
    for (std::size_t r = 0; r < session.Rounds.size(); ++r) {
        for (std::size_t m = 0; m < session.Rounds[r].Missions.size(); ++m) {
            const MissionEntry& mission = session.Rounds[r].Missions[m];
            line << "mission " << r << "." << m << " block " << Int(mission.BlockType) << " gimmick "
                 << Int(mission.GimmickType) << " prop " << Int(mission.PropType) << " level "
                 << Int(mission.MergeLevel) << " " << mission.CurrentCount << "/" << mission.TargetCount;
            take();
        }
    }
    // With no current player the item lines are simply left out.
    if (const IngamePlayer* player = stage.Players().GetCurrentPlayer()) {
        for (const auto& item : player->Inventory.Items) {
            line << "item " << item->GetItemUID() << " owned " << item->OwnedCount << " free "
                 << item->FreeCount;
            take();
        }
    }
    const BoardModel& board = stage.Board();
    // Goes row by row with x running fastest, and relies on GetCell answering a cell for every
    // position inside SizeX by SizeY.
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BoardCell& cell = *board.GetCell(x, y);
            line << "cell " << x << "," << y << " id " << cell.BlockId << " block " << Int(cell.BlockType)
                 << " gimmick " << Int(cell.GimmickType) << " prop " << Int(cell.PropType) << " hp "
                 << cell.GimmickHp << "/" << cell.GimmickMaxHp << " level " << cell.Level << " values "
                 << cell.Value2 << "," << cell.Value3 << " prop hp " << cell.PropHp << "/" << cell.PropMaxHp
                 << " wait " << cell.WaitTurn << " present " << cell.PresentBoxTriggered;
            take();
        }
    }
    // A copy draws, so the stage's own sequence is left as it is.
    IngameRandom random = stage.Random();
    line << "random";
    for (int i = 0; i < kRandomDraws; ++i) {
        line << " " << random.Next();
    }
    take();
    return lines;
}

// The state id alone is not taken as proof, because the idle state can be finished while it is
// still the current one. The null test must stay first, as the later conditions read the machine.
bool WaitsForMove(IngameLogicController& stage) {
    const StageStateMachine* machine = stage.Machine();
    return machine != nullptr && !stage.IsReplaying() &&
           machine->GetCurrentStateId() == IngameState::InputIdle &&
           !machine->GetCurrentState()->IsFinished() && machine->IsInputIdle();
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces the old file in one step.
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes and flushes the stream before the rename; otherwise the final
        // name could show a file that is still short.
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& text : lines) {
            out << text << '\n';
        }
    }
    std::filesystem::rename(temporary, path);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    // A file that cannot be opened fails the first read, so the list stays empty. The line break
    // is dropped, which undoes what WriteLines added.
    for (std::string text; std::getline(in, text);) {
        lines.push_back(text);
    }
    return lines;
}

}  // namespace kx::testing
