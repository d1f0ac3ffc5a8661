#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/BlockCreateSpec.h"
#include "board/BlockSnapshot.h"
#include "board/BoardModel.h"
#include "board/CellListPool.h"
#include "board/IRandomSource.h"
#include "board/MatchColourRows.h"
#include "board/MatchFinder.h"
#include "board/MatchShapeResult.h"
#include "board/directs/IRenderManager.h"
#include "board/directs/SnapshotDirectData.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/BoardRulesSettings.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx {

// Turns the patterns standing on the board into their results: one merge block per pattern, the matched
// blocks destroyed, the neighbours hit, missions and grade points counted, and every visible change queued
// as a direct. Also applies gimmick hits, shuffles the board and shows move hints. It owns no board state;
// its lists are per-pass work lists allocated once.
class MatchResolver {
public:
    MatchResolver();
    MatchResolver(const MatchResolver&) = delete;
    MatchResolver& operator=(const MatchResolver&) = delete;

    bool Init(BoardModel* board, IBoardRulesSession* session, BoardGravity* gravity,
              IRenderManager* renderManager, MatchFinder* finder, IRandomSource* random,
              const BoardRulesSettings* settings = nullptr);
    void Release();
    void ResetTurn();

    // Patterns and their results.
    bool ResolveSwapMerge(BoardPoint a, BoardPoint b);
    bool ResolveMovedMerges();
    void ReleaseCellLists();
    void EndResolve() { ReleaseCellLists(); }
    void CountMissionBlock(BoardCell* cell, float delay, bool countOnce, std::int32_t madeLevel);
    void CountMissionBlockAndReward(BoardCell* cell, float delay, bool countOnce, std::int32_t madeLevel);
    void AddGradePoint(std::int32_t level, float delay);
    void OfferLevelReward(std::int32_t level, std::int32_t x, std::int32_t y, float delay);
    void OfferRewardMaterial(std::int32_t amount, std::int32_t x, std::int32_t y, float delay);
    bool ProcessFinishDirectSpecialBlockAll();
    bool FindBoardMerges();
    // FindBoardMerges when a new block stands in a pattern on the board as it is, match flags and all.
    bool FindPendingBoardMerges();
    bool RunMovingWalks();

    // Gimmick hits.
    void HitNeighbours(BoardCell* cell, float delay);
    bool HitProp(BoardCell* cell);
    bool HitGimmick(BoardCell* cell, float delay);
    void ChargeGimmick(BoardCell* cell, float delay);
    bool HitCell(BoardCell* cell, float delay, bool flag);
    void DestroyBlock(BoardCell* cell, float delay);
    void DestroyCell(BoardCell* cell, float delay);
    void DestroyCells(const std::vector<BoardCell*>& cells, float delay);
    bool FinishDestroyedCell(BoardCell* cell, float delay);
    bool ProcessPendingMakes();
    void OpenAllPresentBoxes();
    void HitAllGimmicks();

    // Shuffle and hints.
    bool ShuffleAll(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, bool settingBoard);
    bool Shuffle(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, bool settingBoard);
    bool ShufflePass();
    bool HasPossibleMove();
    void ShowPossibleMatches(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);

    std::int32_t HintIndex() const { return hintIndex_; }
    std::size_t ChargedPowerPlantCount() const { return chargedPowerPlants_.size(); }

private:
    // A made block waiting for the end of its pass; reused so that its point list keeps its room. The
    // snapshot is taken only while directs are played: the pass itself reads the fields beside it.
    struct PendingMake {
        std::unique_ptr<BlockSnapshot> Snapshot;
        BoardPoint Position;
        std::uint32_t BlockId = 0;
        std::int32_t ShownLevel = 0;
        BlockCreateSpec Spec;
        std::vector<BoardPoint> Points;
    };
    // A block a merge of the pass marked as matched, with its snapshot while directs are played. Nothing
    // moves a block during the pass, so its record stays where it is.
    struct MatchedBlock {
        BoardCell* Cell = nullptr;
        std::unique_ptr<BlockSnapshot> Snapshot;
    };
    struct HintGroup {
        MatchShapeType Shape = MatchShapeType::MaxCount;
        BoardPoint From;
        BoardPoint To;
        BoardPoint Anchor;
        const MatchPattern* Offsets = nullptr;
    };

    // What a mission is looked up by.
    struct MissionKey {
        BlockType Block = BlockType::None;
        GimmickType Gimmick = GimmickType::None;
        PropType Prop = PropType::None;
        std::int32_t Level = 0;
        bool operator==(const MissionKey&) const = default;
    };
    // The last mission looked up, kept only while the matched blocks of a pass are destroyed.
    struct KeptMission {
        MissionKey Key;
        std::int32_t Index = -1;
        bool Kept = false;
    };

    // Queues the record; the answer is the record while it may still be filled, none when it was refused or
    // there was none.
    template <typename T>
    T* Queue(std::unique_ptr<T> record);

    void ClearWorkLists();
    std::int32_t FindMissionIndex(const BoardCell& cell);
    // The board as a pass reads it once, kept up to date as its merges mark blocks as matched: the finder's
    // colour rows, so that the searches between the passes read again only the rows changed since.
    MatchColourRows& Rows() const { return finder_->ColourRows(); }
    // A match point's colour and square as the rows held them at Version.
    struct KeptSquare {
        BoardPoint At;
        std::uint64_t Version = 0;
        BlockType Colour = BlockType::None;
        MatchWindow Window;
    };
    // The first pattern of the shape standing at the square's position, from the rows as the pass has kept
    // them (none where the block is not matchable, or no longer, once merged), reading the square again only
    // when the rows changed since it was kept.
    const MatchPattern* FindPatternKept(const MatchShape& shape, KeptSquare& square) const;
    void MakeMerge(const MatchShape& shape, const MatchPattern& offsets, BoardPoint origin, BoardPoint swapA,
                   BoardPoint swapB, std::int32_t level, bool countChain);
    void FlushPass();
    void ReleaseMatchedBlocks();
    void DestroyMatchedBlocks();
    void ApplyMakeRequests();
    const PendingMake* FindPendingMake(std::uint32_t blockId) const;
    void CollectMatchPoints();
    // The new blocks standing in a pattern, as the rows read them, into matchPoints_.
    void CollectNewPatternCells();
    // Draws again the new blocks of every pattern that stands at one of matchPoints_.
    void RerollNewPatternCells();
    bool CheckMatchPoints();
    void HitWholeProp(BoardCell* cell);
    // The destroy list the blocks destroyed together are shown in, queued; none while directs are not played.
    DirectBlockDestroyListData* QueueDestroyList(float delay);
    void DestroyListedCell(BoardCell* cell, float delay, DirectBlockDestroyListData* record);
    // The neighbours a hit lands on: the gimmicks into neighbours_, the bubbles and ice into propNeighbours_.
    void CollectHitNeighbours(const BoardCell& cell);
    bool FirePowerPlants();
    bool FireTransmissionTowers();
    void FireTransmissionTower(BoardCell* tower);
    bool ShuffleCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                           bool settingBoard, bool plainOrLeveledOnly);

    std::vector<std::unique_ptr<DirectGimmickChangeTransmissionTowerData>> towerDirects_;
    std::vector<BoardCell*> shuffleCells_;
    BoardModel* board_ = nullptr;
    IBoardRulesSession* session_ = nullptr;
    BoardGravity* gravity_ = nullptr;
    IRenderManager* renderManager_ = nullptr;
    MatchFinder* finder_ = nullptr;
    IRandomSource* random_ = nullptr;
    const BoardRulesSettings* settings_ = nullptr;
    BoardRulesSettings defaultSettings_;
    CellListPool listPool_;
    // The blocks of the merge being made, and the finish time's buildings.
    std::vector<BoardCell*> mergeCells_;
    std::vector<BoardCell*> finishCells_;
    std::vector<MatchedBlock> matchedBlocks_;
    std::vector<PendingMake> makeRequests_;
    std::size_t makeCount_ = 0;
    std::vector<MatchShapeResult> shapeResults_;
    std::vector<BoardCell*> towerTargets_;
    std::vector<std::unique_ptr<BlockSnapshot>> chargedPowerPlants_;
    std::vector<BoardCell*> plantTargets_;
    std::vector<BoardPoint> hintPoints_;
    std::vector<BoardPoint> matchPoints_;
    // The new blocks of matchPoints_ that a reroll may draw again, with their squares as the rows read them.
    struct RerollSquare {
        BoardPoint At;
        MatchWindow Window;
    };
    std::vector<RerollSquare> rerollSquares_;
    std::vector<KeptSquare> movedSquares_;
    std::vector<HintGroup> hintGroups_;
    std::int32_t hintIndex_ = 0;
    KeptMission passMission_;
    bool destroying_ = false;
    // Work lists of the hits; none of them is in use across a nested call of another.
    std::vector<BoardCell*> neighbours_;
    std::vector<BoardCell*> propNeighbours_;
    std::vector<BoardCell*> hitCells_;
    std::vector<BoardCell*> roundCells_;
};

template <typename T>
T* MatchResolver::Queue(std::unique_ptr<T> record) {
    T* raw = record.get();
    return raw != nullptr && renderManager_->EnqueueDirect(std::move(record)) ? raw : nullptr;
}

}  // namespace kx
