#pragma once

#include <memory>

#include "ingame/states/IngameState.h"
#include "ingame/states/IngameStateRefs.h"

namespace kx {

class IngameStateBase;

// Makes the state objects of one machine, each initialised with the stage's managers.
class IngameStateFactory {
public:
    virtual ~IngameStateFactory() = default;

    bool Init(const IngameStateRefs& refs);
    // The initialised state of that id; none for an id without a state class.
    virtual std::unique_ptr<IngameStateBase> Create(IngameState state);
    void Release() { refs_ = IngameStateRefs{}; }

    const IngameStateRefs& Refs() const { return refs_; }

protected:
    std::unique_ptr<IngameStateBase> InitState(std::unique_ptr<IngameStateBase> state, IngameState id) const;

private:
    IngameStateRefs refs_;
};

}  // namespace kx
