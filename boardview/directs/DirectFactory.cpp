/*
 * Maps a direct kind to a newly made object of the class that plays it. The switch keeps no state
 * and touches no pool: DirectQueue calls it through MakeDirect, both when pre-warming and when the
 * direct pool has none idle for a kind, and binds the result straight away. After that the object
 * moves between the queue's running list and the pool, so a direct being played need not be a new
 * one.
 */
#include "boardview/directs/DirectFactory.h"

#include "boardview/directs/BlockDestroyListDirect.h"
#include "boardview/directs/BlockExchangeDirect.h"
#include "boardview/directs/ChangeBlockTypeDirect.h"
#include "boardview/directs/FullStepDownDirect.h"
#include "boardview/directs/GameWinDirect.h"
#include "boardview/directs/GimmickDirects.h"
#include "boardview/directs/MakeSpecialBlockDirect.h"
#include "boardview/directs/MatchedBlockDestroyListDirect.h"
#include "boardview/directs/MergeSuccessDirect.h"
#include "boardview/directs/MoveNextRoundDirect.h"
#include "boardview/directs/MovingWalkDirect.h"
#include "boardview/directs/NoticeDirects.h"
#include "boardview/directs/PlaySoundDirect.h"
#include "boardview/directs/PossibleMatchDirect.h"
#include "boardview/directs/ReserveSwapDirect.h"
#include "boardview/directs/ReserveSwapSuccessDirect.h"
#include "boardview/directs/ShuffleDirect.h"
#include "boardview/directs/SkillBlockDestroyDirect.h"
#include "boardview/directs/SkillBlockTypeChangeDirect.h"
#include "boardview/directs/StageFlowDirects.h"
#include "boardview/directs/SwapFailedDirect.h"
#include "boardview/directs/SwapSuccessDirect.h"
#include "boardview/directs/UseSkillDirect.h"

namespace kx {

// The result is unbound: the kind passed in picks the class but is not stored, so Kind() still
// reports None and the context is empty. Bind must follow before Play or DirectPool::Put, because
// Put picks its queue from Kind(). The caller owns the object.
std::unique_ptr<DirectBase> DirectFactory::CreateDirect(DirectKind kind) {
    // A new kind needs its include above and a case here. Without the case the code still compiles
    // and the kind falls to the default, so DirectQueue::StartDirect drops its records instead of
    // playing them.
    switch (kind) {
        case DirectKind::SwapSuccess:
            return std::make_unique<SwapSuccessDirect>();
        case DirectKind::SwapFailed:
            return std::make_unique<SwapFailedDirect>();
        case DirectKind::ReserveSwap:
            return std::make_unique<ReserveSwapDirect>();
        case DirectKind::ReserveSwapSuccess:
            return std::make_unique<ReserveSwapSuccessDirect>();
        case DirectKind::GameWin:
            return std::make_unique<GameWinDirect>();
        case DirectKind::PlaySound:
            return std::make_unique<PlaySoundDirect>();
        case DirectKind::BlockDestroyList:
            return std::make_unique<BlockDestroyListDirect>();
        case DirectKind::MatchedBlockDestroyList:
            return std::make_unique<MatchedBlockDestroyListDirect>();
        case DirectKind::ChangeBlockType:
            return std::make_unique<ChangeBlockTypeDirect>();
        case DirectKind::FullStepDownDirect:
            return std::make_unique<FullStepDownDirect>();
        case DirectKind::MovingWalkDirect:
            return std::make_unique<MovingWalkDirect>();
        case DirectKind::MergeSuccess:
            return std::make_unique<MergeSuccessDirect>();
        case DirectKind::Shuffle:
            return std::make_unique<ShuffleDirect>();
        case DirectKind::BlockExchange:
            return std::make_unique<BlockExchangeDirect>();
        case DirectKind::PossibleMatch:
            return std::make_unique<PossibleMatchDirect>();
        case DirectKind::MakeSpecialBlock:
            return std::make_unique<MakeSpecialBlockDirect>();
        case DirectKind::UseSkill:
            return std::make_unique<UseSkillDirect>();
        case DirectKind::MoveNextRound:
            return std::make_unique<MoveNextRoundDirect>();
        case DirectKind::SkillBlockDestroy:
            return std::make_unique<SkillBlockDestroyDirect>();
        case DirectKind::SkillBlockTypeChange:
            return std::make_unique<SkillBlockTypeChangeDirect>();
        case DirectKind::GradePointPlus:
            return std::make_unique<GradePointPlusDirect>();
        case DirectKind::EmotionForcePlay:
            return std::make_unique<EmotionForcePlayDirect>();
        case DirectKind::ImpossibleSwapBlockWarning:
            return std::make_unique<ImpossibleSwapBlockWarningDirect>();
        case DirectKind::ImpossibleSelectBlockWarning:
            return std::make_unique<ImpossibleSelectBlockWarningDirect>();
        // The enumerator is spelled IngameMakeBuidling and the class IngameMakeBuildingDirect, so
        // a search for one spelling misses the other.
        case DirectKind::IngameMakeBuidling:
            return std::make_unique<IngameMakeBuildingDirect>();
        case DirectKind::GimmickHit:
            return std::make_unique<GimmickHitDirect>();
        case DirectKind::GimmickChangePowerplant:
            return std::make_unique<GimmickChangePowerplantDirect>();
        case DirectKind::GimmickChangeTransmissionTower:
            return std::make_unique<GimmickChangeTransmissionTowerDirect>();
        case DirectKind::GimmickTransmissionTowerDecValue:
            return std::make_unique<GimmickTransmissionTowerDecValueDirect>();
        case DirectKind::StageStartDirect:
            return std::make_unique<StageStartDirect>();
        case DirectKind::MoveTargetMissionBlock:
            return std::make_unique<MoveTargetMissionBlockDirect>();
        case DirectKind::MakeRewardMaterial:
            return std::make_unique<MakeRewardMaterialDirect>();
        case DirectKind::ComboPlus:
            return std::make_unique<ComboPlusDirect>();
        // Null is an ordinary answer here, not an error. DirectQueue::Init walks the kinds by
        // number and passes the null on to DirectPool::Put, which refuses it; Prepare stops at
        // that refusal; StartDirect sends the record's snapshots home and drops the record.
        default:
            return nullptr;
    }
}

}  // namespace kx
