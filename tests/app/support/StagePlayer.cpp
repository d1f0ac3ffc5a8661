/*
 * Plays a move on the running stage the way a finger would. It lists the neighbouring swaps that
 * would line up three of a colour, working the result out from the board without changing it, then
 * picks one and sends it as a drag through the UI camera.
 */
#include "tests/app/support/StagePlayer.h"

#include <utility>
#include <vector>

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "engine/ui/UICamera.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/scene/SceneInGame.h"

namespace kx::testing {
namespace {

using Swap = std::pair<BoardPoint, BoardPoint>;

// Cells with a gimmick or a prop are left out along with missing ones, so the search finds only
// plain colour matches and may pass over other moves.
bool Plain(const BoardCell* cell) {
    return cell != nullptr && IsColourBlockType(cell->BlockType) &&
           cell->GimmickType == GimmickType::Normal && cell->PropType == PropType::None;
}

// The colour standing at (x, y) once the swap is made; None outside the active window.
BlockType ColourAfter(const BoardModel& board, const Swap& swap, std::int32_t x, std::int32_t y) {
    BoardPoint at{x, y};
    // Reading the other cell stands in for the swap: for (1,0) with (1,1), asking about (1,0)
    // reads (1,1).
    if (at == swap.first) {
        at = swap.second;
    } else if (at == swap.second) {
        at = swap.first;
    }
    if (!board.IsInActiveAreaClamped(x, y)) {
        return BlockType::None;
    }
    const BoardCell* cell = board.GetCell(at.X, at.Y);
    return Plain(cell) ? cell->BlockType : BlockType::None;
}

bool LinesUpAt(const BoardModel& board, const Swap& swap, BoardPoint at) {
    const BlockType colour = ColourAfter(board, swap, at.X, at.Y);
    if (colour == BlockType::None) {
        return false;
    }
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // Each direction has its own run, starting with the cell itself and growing both ways, so
        // two across and two down do not add up to three. A run stops at None, which never equals
        // the colour.
        int run = 1;
        for (int s = 1; ColourAfter(board, swap, at.X + dx * s, at.Y + dy * s) == colour; ++s) {
            ++run;
        }
        for (int s = 1; ColourAfter(board, swap, at.X - dx * s, at.Y - dy * s) == colour; ++s) {
            ++run;
        }
        if (run >= 3) {
            return true;
        }
    }
    return false;
}

std::vector<Swap> SwapsThatLineUpThree(const BoardModel& board) {
    std::vector<Swap> swaps;
    for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
        for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
            // Looking only towards higher x and y lists each neighbouring pair once. From the last
            // column or row the target lies outside the active window, where ColourAfter gives
            // None and the pair is dropped.
            for (const BoardPoint to : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                const Swap swap{{x, y}, to};
                if (!Plain(board.GetCell(x, y)) || !Plain(board.GetCell(to.X, to.Y)) ||
                    ColourAfter(board, swap, to.X, to.Y) == BlockType::None) {
                    continue;
                }
                // The line may form at either end of the swap, so both are tried.
                if (LinesUpAt(board, swap, swap.first) || LinesUpAt(board, swap, swap.second)) {
                    swaps.push_back(swap);
                }
            }
        }
    }
    return swaps;
}

}  // namespace

bool DragALineOfThree(IngameLogicController& stage, int attempt) {
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    auto* scene = manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
    engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    const std::vector<Swap> swaps = SwapsThatLineUpThree(stage.Board());
    if (scene == nullptr || camera == nullptr || swaps.empty()) {
        return false;
    }
    // A rising attempt goes round the list: with 3 swaps, attempt 4 takes index 1. The list is
    // known not to be empty here, so the remainder is defined.
    const Swap& swap = swaps[static_cast<std::size_t>(attempt) % swaps.size()];
    const BoardCoordMapper& mapper = scene->RenderManager().Mapper();
    const engine::Vec3 a =
        mapper.CellToWorld(static_cast<float>(swap.first.X), static_cast<float>(swap.first.Y));
    const engine::Vec3 b =
        mapper.CellToWorld(static_cast<float>(swap.second.X), static_cast<float>(swap.second.Y));
    const engine::ui::Vec2 from = camera->WorldToScreen({a.x, a.y});
    const engine::ui::Vec2 to = camera->WorldToScreen({b.x, b.y});
    // The whole drag is sent without stepping a frame, so the caller has to step the game before
    // the board can show the move.
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, from);
    constexpr int kMoves = 8;
    for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Moved,
                             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, to);
    return true;
}

}  // namespace kx::testing
