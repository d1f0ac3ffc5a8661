#pragma once

#include <cstdint>

#include "boardview/directs/DirectBase.h"

namespace kx {

enum class MoveNextRoundPhase : std::int32_t { MoveNextRound = 0, WaitForEnd = 1 };

// The scroll to the next round's window: the new rows' blocks are brought up to date, the board view and
// the multi-round backgrounds scroll together, and once the scroll has ended the rows left behind drop
// their views and the round label changes.
class MoveNextRoundDirect final : public DirectBase {
public:
    // Added to the scroll's duration before the direct ends.
    static constexpr float kEndMargin = 0.1f;

protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override {}

private:
    void StartScroll();
    void EndScroll();

    MoveNextRoundPhase phase_ = MoveNextRoundPhase::MoveNextRound;
    float waitTime_ = 0.0f;
    int firstRow_ = 0;
};

}  // namespace kx
