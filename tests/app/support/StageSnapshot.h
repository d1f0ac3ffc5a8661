#pragma once

#include <string>
#include <vector>

namespace kx {
class IngameLogicController;
}

namespace kx::testing {

// The in-game scene's logic, none outside a stage.
IngameLogicController* RunningStage();
// The stage as it stands, one line per fact (the stage, score and moves, each mission, each item, each
// cell, the next draws of the stage's random source), so that two stages compare cell by cell.
std::vector<std::string> DescribeStage(IngameLogicController& stage);
// The board waits for the player's move: the input state has not taken one yet and no replay runs.
bool WaitsForMove(IngameLogicController& stage);

// Writes the lines to the file through a temporary and a rename, so a reader never sees half of it.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);
// The file's lines; empty when there is no such file.
std::vector<std::string> ReadLines(const std::string& path);

}  // namespace kx::testing
