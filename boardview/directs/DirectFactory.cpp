#include "boardview/directs/DirectFactory.h"

#include "boardview/directs/GameWinDirect.h"
#include "boardview/directs/PlaySoundDirect.h"
#include "boardview/directs/ReserveSwapDirect.h"
#include "boardview/directs/ReserveSwapSuccessDirect.h"
#include "boardview/directs/SwapFailedDirect.h"
#include "boardview/directs/SwapSuccessDirect.h"
#include "boardview/directs/UseSkillDirect.h"

namespace kx {

std::unique_ptr<DirectBase> DirectFactory::CreateDirect(DirectKind kind) {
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
        case DirectKind::UseSkill:
            return std::make_unique<UseSkillDirect>();
        default:
            return nullptr;
    }
}

}  // namespace kx
