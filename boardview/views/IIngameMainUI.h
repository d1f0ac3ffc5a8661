#pragma once

#include "engine/Math.h"
#include "engine/ui/Geometry.h"

namespace kx {

class BoardModel;
class KXUIBoard;

// The in-game screen as the board presentation and the directs reach it; the in-game screen implements
// it. Positions are world positions; a screen that drops presentation answers zero.
class IIngameMainUI {
public:
    virtual ~IIngameMainUI() = default;
    virtual KXUIBoard* GetUIBoard() = 0;
    virtual void PlayIngameShowAnimTransform() = 0;
    virtual float GetIngameShowAnimationDuration() const = 0;
    virtual engine::Vec3 GetSkillIconObjectWorldPos() const = 0;
    virtual void UpdateCurrPointLabel() = 0;
    virtual void UpdateGradePointUI() = 0;
    virtual void UpdateRoundUI() = 0;
    virtual void MoveMultiLineBG(const BoardModel& board, float duration) = 0;
    virtual engine::Vec3 GetRewardUIIconWorldPos() const = 0;
    virtual void AddRewardMaterial(int amount) = 0;
    virtual engine::Vec3 GetMissionIconGridWorldPos() const = 0;
    virtual void SetActiveMissionIconAll(bool active) = 0;
    virtual engine::Vec3 GetMissionIconObjectWorldPos(int index) const = 0;
    virtual engine::ui::Vec2 GetMissionIconObjectSize(int index) const = 0;
    virtual void IncMissionIconObjectCount(int index) = 0;
    virtual void DeactiveMissionIconObjectAll() = 0;
    virtual void SetActiveMultiLineBGTop(bool active) = 0;
    virtual void SetActiveMultiLineBGBottom(bool active) = 0;
};

}  // namespace kx
