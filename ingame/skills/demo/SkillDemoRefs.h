#pragma once

namespace kx {

class BoardGravity;
class BoardModel;
class IIngameMainUI;
class IRenderManager;
class IngameRandom;
class IngameSessionInfo;
class MatchFinder;
class MatchResolver;
class SkillDemoRunner;
class SkillDemoStateMachine;
class SkillManager;

// What every state of the demonstration works on; the factory hands the same set to each state.
struct SkillDemoRefs {
    SkillDemoRunner* Runner = nullptr;
    SkillDemoStateMachine* Machine = nullptr;
    BoardModel* Board = nullptr;
    BoardGravity* Gravity = nullptr;
    MatchFinder* Finder = nullptr;
    MatchResolver* Resolver = nullptr;
    IRenderManager* RenderManager = nullptr;
    SkillManager* Skills = nullptr;
    IIngameMainUI* Screen = nullptr;
    IngameSessionInfo* Session = nullptr;
    IngameRandom* Random = nullptr;
};

}  // namespace kx
