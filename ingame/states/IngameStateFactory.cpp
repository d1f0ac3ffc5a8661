/*
 * Builds the turn flow's states by id and hands each one the shared services. Init has to come
 * before Create, since a state copies the references at the moment it is made; a later Init
 * changes only the states created after it. The caller owns the returned state.
 */
#include "ingame/states/IngameStateFactory.h"

#include "ingame/states/IngameStateEndGame.h"
#include "ingame/states/IngameStateEndTurn.h"
#include "ingame/states/IngameStateFinishTimeDirect.h"
#include "ingame/states/IngameStateInputIdle.h"
#include "ingame/states/IngameStatePreEndTurn.h"
#include "ingame/states/IngameStatePreStartTurn.h"
#include "ingame/states/IngameStateProcessBlockLoop.h"
#include "ingame/states/IngameStateResultGame.h"
#include "ingame/states/IngameStateStartGame.h"
#include "ingame/states/IngameStateStartTurn.h"

namespace kx {

bool IngameStateFactory::Init(const IngameStateRefs& refs) {
    refs_ = refs;
    return true;
}

std::unique_ptr<IngameStateBase> IngameStateFactory::Create(IngameState state) {
    std::unique_ptr<IngameStateBase> made;
    switch (state) {
        case IngameState::StartGame:
            made = std::make_unique<IngameStateStartGame>();
            break;
        case IngameState::PreStartTurn:
            made = std::make_unique<IngameStatePreStartTurn>();
            break;
        case IngameState::StartTurn:
            made = std::make_unique<IngameStateStartTurn>();
            break;
        case IngameState::ProcessBlockLoop:
            made = std::make_unique<IngameStateProcessBlockLoop>();
            break;
        case IngameState::InputIdle:
            made = std::make_unique<IngameStateInputIdle>();
            break;
        case IngameState::PreEndTurn:
            made = std::make_unique<IngameStatePreEndTurn>();
            break;
        case IngameState::EndTurn:
            made = std::make_unique<IngameStateEndTurn>();
            break;
        case IngameState::EndGame:
            made = std::make_unique<IngameStateEndGame>();
            break;
        case IngameState::FinishTimeDirect:
            made = std::make_unique<IngameStateFinishTimeDirect>();
            break;
        case IngameState::ResultGame:
            made = std::make_unique<IngameStateResultGame>();
            break;
        // None, MaxCount and values outside the enum have no state class, so the caller has to
        // expect null. A new IngameState value also ends here until it gets its own case.
        default:
            return nullptr;
    }
    return InitState(std::move(made), state);
}

std::unique_ptr<IngameStateBase> IngameStateFactory::InitState(std::unique_ptr<IngameStateBase> state,
                                                               IngameState id) const {
    // The constructors take no arguments, so until this call a state has the id None and no
    // services. The id must be the one asked for, because Enter compares it with the target of its
    // parameter.
    state->Init(id, refs_);
    return state;
}

}  // namespace kx
