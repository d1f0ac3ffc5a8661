#pragma once

#include "ingame/states/IIngameStateTutorial.h"
#include "ingame/states/IIngameTutorialSteps.h"

namespace kx {

// The in-game scene's tutorial manager: what the states ask of it, plus the scene's own share of its life
// (ticked once per frame while the controller's tutorial ticking is on, released with the scene). The
// tutorial layer implements it; the composition root hands the scene a factory for it.
class IIngameTutorial : public IIngameStateTutorial, public IIngameTutorialSteps {
public:
    virtual void Tick() = 0;
    virtual void Release() = 0;
};

}  // namespace kx
