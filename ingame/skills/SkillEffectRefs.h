#pragma once

namespace kx {

class BoardModel;
class IIngameMainUI;
class IRenderManager;
class IngameRandom;
class IngameSessionInfo;
class MatchResolver;

// What every skill effect works on; the factory hands the same set to each effect it builds.
struct SkillEffectRefs {
    BoardModel* Board = nullptr;
    MatchResolver* Resolver = nullptr;
    IRenderManager* RenderManager = nullptr;
    IIngameMainUI* MainUI = nullptr;
    IngameSessionInfo* Session = nullptr;
    IngameRandom* Random = nullptr;

    // Board and resolver are the ones an effect cannot do without.
    bool IsUsable() const { return Board != nullptr && Resolver != nullptr; }
};

}  // namespace kx
