/*
 * Turns a direct kind into a new, empty record of the matching class, owned by the caller. Most
 * kinds map straight to a class known here. The two skill kinds instead go through maker slots
 * that RegisterMaker fills and Create reads, so a maker has to be registered before the first
 * record of its kind is asked for. Kinds without a class or a registered maker give null, which
 * callers have to expect.
 */
#include "board/directs/DirectDataFactory.h"

#include <array>

#include "board/directs/MakeSpecialBlockDirectData.h"
#include "board/directs/MovePathData.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/ShuffleDirectData.h"
#include "board/directs/SnapshotDirectData.h"

namespace kx {

namespace {
std::array<DirectDataFactory::Maker, 2>& SkillMakers() {
    // A function-local static is built on first use, so a maker can be registered even during
    // static initialization of another source file. The slots start as empty functions.
    static std::array<DirectDataFactory::Maker, 2> makers;
    return makers;
}

// The one place that ties a skill kind to its slot, used for both registering and creating so the
// two cannot disagree. Null means the kind takes no maker.
DirectDataFactory::Maker* SkillMaker(DirectKind kind) {
    switch (kind) {
        case DirectKind::SkillBlockDestroy:
            return &SkillMakers()[0];
        case DirectKind::SkillBlockTypeChange:
            return &SkillMakers()[1];
        default:
            return nullptr;
    }
}

// Gives every case the same return type. The record is later destroyed through the base pointer,
// which relies on DirectData's virtual destructor.
template <typename T>
std::unique_ptr<DirectData> Make() {
    return std::make_unique<T>();
}
}  // namespace

// A second registration for the same kind replaces the first, and registering an empty maker makes
// Create return null for that kind again. A refused kind leaves both slots untouched.
bool DirectDataFactory::RegisterMaker(DirectKind kind, Maker maker) {
    Maker* slot = SkillMaker(kind);
    if (slot == nullptr) {
        return false;
    }
    *slot = std::move(maker);
    return true;
}

std::unique_ptr<DirectData> DirectDataFactory::Create(DirectKind kind) {
    switch (kind) {
        case DirectKind::StageStartDirect:
            return Make<DirectStageStartData>();
        case DirectKind::BlockDestroyList:
            return Make<DirectBlockDestroyListData>();
        case DirectKind::MatchedBlockDestroyList:
            return Make<DirectMatchedBlockDestroyListData>();
        case DirectKind::ChangeBlockType:
            return Make<DirectChangeBlockTypeData>();
        case DirectKind::FullStepDownDirect:
            return Make<DirectFullStepDownData>();
        case DirectKind::MovingWalkDirect:
            return Make<DirectMovingWalkData>();
        case DirectKind::EmotionForcePlay:
            return Make<DirectEmotionForcePlayData>();
        case DirectKind::GameWin:
            return Make<DirectGameWinData>();
        case DirectKind::SwapSuccess:
            return Make<DirectSwapSuccessData>();
        case DirectKind::ReserveSwapSuccess:
            return Make<DirectReserveSwapSuccessData>();
        case DirectKind::ReserveSwap:
            return Make<DirectReserveSwapData>();
        case DirectKind::MergeSuccess:
            return Make<DirectMergeSuccessData>();
        case DirectKind::SwapFailed:
            return Make<DirectSwapFailedData>();
        case DirectKind::Shuffle:
            return Make<DirectShuffleData>();
        case DirectKind::ComboPlus:
            return Make<DirectComboPlusData>();
        case DirectKind::IngameMakeBuidling:
            return Make<DirectIngameMakeBuildingData>();
        case DirectKind::BlockExchange:
            return Make<DirectBlockExchangeData>();
        case DirectKind::PossibleMatch:
            return Make<DirectPossibleMatchData>();
        case DirectKind::MakeSpecialBlock:
            return Make<DirectMakeSpecialBlockData>();
        case DirectKind::PlaySound:
            return Make<DirectPlaySoundData>();
        case DirectKind::GimmickHit:
            return Make<DirectGimmickHitData>();
        case DirectKind::MoveTargetMissionBlock:
            return Make<DirectMoveTargetMissionBlockData>();
        case DirectKind::UseSkill:
            return Make<DirectUseSkillData>();
        case DirectKind::MoveNextRound:
            return Make<DirectMoveNextRoundData>();
        case DirectKind::SkillBlockDestroy:
        case DirectKind::SkillBlockTypeChange: {
            // Never null here, because both case labels above have a slot. A third skill kind
            // added to these labels needs its own slot in SkillMaker, or the next line would
            // dereference null.
            const Maker* maker = SkillMaker(kind);
            // The slot is tested before the call because calling an empty std::function throws
            // std::bad_function_call. A registered maker may also return null itself, and that is
            // passed on unchanged.
            return *maker ? (*maker)() : nullptr;
        }
        case DirectKind::GradePointPlus:
            return Make<DirectGradePointPlusData>();
        case DirectKind::ImpossibleSwapBlockWarning:
            return Make<DirectImpossibleSwapBlockWarningData>();
        case DirectKind::ImpossibleSelectBlockWarning:
            return Make<DirectImpossibleSelectBlockWarningData>();
        case DirectKind::MakeRewardMaterial:
            return Make<DirectMakeRewardMaterialData>();
        case DirectKind::GimmickChangePowerplant:
            return Make<DirectGimmickChangePowerplantData>();
        case DirectKind::GimmickChangeTransmissionTower:
            return Make<DirectGimmickChangeTransmissionTowerData>();
        case DirectKind::GimmickTransmissionTowerDecValue:
            return Make<DirectGimmickTransmissionTowerDecValueData>();
        // A new kind ends up here until it gets a case of its own, so its records come back as
        // null with no other sign.
        default:
            return nullptr;
    }
}

}  // namespace kx
