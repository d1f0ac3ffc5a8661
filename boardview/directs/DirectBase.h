#pragma once

#include <memory>

#include "board/directs/DirectData.h"
#include "boardview/directs/DirectContext.h"
#include "foundation/sound/IngameSoundType.h"

namespace kx {

class IngameBlockActor;

// Plays one direct record. The queue binds it once, then Play, Tick every frame until finished, End. Each
// direct class decides when it is finished; the base never finishes on its own.
class DirectBase {
public:
    virtual ~DirectBase() = default;

    bool Bind(DirectKind kind, const DirectContext& context);
    // False for none or when the begin hook refuses; a refused direct is finished and ends at the next tick.
    bool Play(std::unique_ptr<DirectData> record);
    void Tick();
    // Runs the finish hook; the record must already have been taken back.
    void End();
    void Release();

    // Hands the record back to the queue, which pools it before End.
    std::unique_ptr<DirectData> TakeData() { return std::move(data_); }

    DirectKind Kind() const { return kind_; }
    bool IsFinished() const { return finished_; }
    float Elapsed() const { return elapsed_; }

protected:
    virtual bool OnBegin(DirectData& record) = 0;
    virtual void OnStep() = 0;
    virtual void OnFinish() = 0;

    void Finish() { finished_ = true; }
    void SetFinishWhenChangesDone() { finishWhenChangesDone_ = true; }
    void ResetTimers();
    void RewindElapsed(float seconds);

    IngameBlockActor* GetActor(std::uint32_t blockId) const;
    void StartSwapAction(IngameBlockActor& actor, int fromX, int fromY, int toX, int toY, float delay,
                         float duration, bool raiseDepth, bool restart);
    void PlaySound(IngameSoundType sound) const;

    const DirectContext& Context() const { return context_; }

private:
    DirectKind kind_ = DirectKind::None;
    bool finished_ = false;
    bool finishWhenChangesDone_ = false;
    DirectContext context_;
    float elapsed_ = 0.0f;
    std::unique_ptr<DirectData> data_;
};

}  // namespace kx
