#pragma once

#include <cstdint>

#include "boardview/directs/DirectBase.h"

namespace kx {

// Single notices over the board. Each plays at its begin and ends at its first step, so it holds the
// logic for one frame; its effect plays on.

class GradePointPlusDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override {}

private:
    std::int64_t gradePoints = 0;
};

class ComboPlusDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

// Every plain block of the active window turns idle, row after row, top down or bottom up.
class EmotionForcePlayDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

class ImpossibleSwapBlockWarningDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

class ImpossibleSelectBlockWarningDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

class IngameMakeBuildingDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
