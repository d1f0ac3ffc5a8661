/*
 * Adds up one move's points by kind and sums them into a single total. Made blocks, prop hits and
 * gimmick hits first go through the shared mission check, which may add a flat bonus to the
 * mission points, and then put their own points in the field for their kind. The total is summed
 * afresh on each call, so it reflects the adders run so far.
 */
#include "board/ai/MoveTally.h"

namespace kx {

MoveTally::MoveTally(const MatchGroup* group, const IBoardRulesSession* session, std::int32_t missionAddBount)
    : Move(group != nullptr ? group->AsCandidate() : SwapCandidate{}),
      Group(group),
      Session(session),
      MissionAddBount(missionAddBount) {}

bool MoveTally::ServesMission(const IBoardRulesSession* session, BlockType blockType, GimmickType gimmickType,
                              PropType propType, std::int32_t level) {
    if (session == nullptr) {
        return false;
    }
    // A negative index means no mission matches, so it is tested before the index is used to ask
    // about completion.
    const std::int32_t index = session->FindMissionIndex(blockType, gimmickType, propType, level);
    return index >= 0 && !session->IsMissionComplete(index);
}

void MoveTally::AddMissionBonus(BlockType blockType, GimmickType gimmickType, PropType propType,
                                std::int32_t level) {
    if (ServesMission(Session, blockType, gimmickType, propType, level)) {
        MissionPoints += MissionAddBount;
    }
}

void MoveTally::AddMadeBlock(std::int32_t level, std::int32_t points) {
    AddMissionBonus(BlockType::Gimmick, GimmickType::None, PropType::None, level);
    // A level outside 0 to kMaxMergeLevel has no array entry and adds no points, but the bonus
    // above may still have been paid.
    if (level >= 0 && level <= kMaxMergeLevel) {
        MadeLevelPoints[static_cast<std::size_t>(level)] += points;
    }
}

void MoveTally::AddPropHit(PropType prop, std::int32_t points) {
    // A hit worth zero or less is dropped whole, mission bonus included.
    if (points < 1) {
        return;
    }
    AddMissionBonus(BlockType::None, GimmickType::Normal, prop, 0);
    if (prop == PropType::Ice) {
        IcePoints += points;
    } else if (prop == PropType::Bubble) {
        BubblePoints += points;
    }
}

void MoveTally::AddGimmickHit(GimmickType gimmick, std::int32_t points) {
    if (points < 1) {
        return;
    }
    AddMissionBonus(BlockType::None, gimmick, PropType::None, 0);
    switch (gimmick) {
        case GimmickType::G_PresentBox:
            PresentBoxPoints += points;
            break;
        case GimmickType::G_Brick:
            BrickPoints += points;
            break;
        case GimmickType::G_Powerplant:
            PowerplantPoints += points;
            break;
        case GimmickType::G_TransmissionTower:
            TransmissionTowerPoints += points;
            break;
        // Other gimmicks have no field of their own, so they can earn only the mission bonus.
        default:
            break;
    }
}

std::int64_t MoveTally::GetTotal() const {
    // Widening the first operand makes every later addition 64-bit: two parts of 2,000,000,000
    // give 4,000,000,000, which an int32 could not hold.
    std::int64_t total = std::int64_t{LowRowPoints} + MissionPoints;
    for (const std::int32_t points : MadeLevelPoints) {
        total += points;
    }
    return total + BubblePoints + IcePoints + PresentBoxPoints + BrickPoints + PowerplantPoints +
           TransmissionTowerPoints;
}

}  // namespace kx
