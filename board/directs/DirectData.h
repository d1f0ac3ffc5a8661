#pragma once

#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/directs/DirectKind.h"

namespace kx {

// The record of one presentation step: what the rules decided, waiting `Delay` seconds in the direct queue.
// Records are pooled by kind; a record back in its pool has given its block snapshots back as well.
class DirectData {
public:
    virtual ~DirectData() = default;
    DirectData(const DirectData&) = delete;
    DirectData& operator=(const DirectData&) = delete;

    float Delay = 0.0f;
    float Elapsed = 0.0f;

    DirectKind Kind() const { return kind_; }

    // Delay 0; kinds with own lists also empty them.
    virtual void Reset() { Delay = 0.0f; }
    // Returns every snapshot the record holds to the snapshot pool.
    virtual void ReleaseSnapshots() {}

    void ResetElapsed() { Elapsed = 0.0f; }
    void UpdateTime(float deltaTime) { Elapsed += deltaTime; }
    bool IsDue() const { return Delay <= Elapsed; }

protected:
    explicit DirectData(DirectKind kind) : kind_(kind) {}

    static void GiveBack(std::unique_ptr<BlockSnapshot>& snapshot) {
        if (snapshot) {
            BlockSnapshot::Release(std::move(snapshot));
        }
    }
    static void GiveBackAll(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots) {
        for (auto& snapshot : snapshots) {
            GiveBack(snapshot);
        }
        snapshots.clear();
    }

private:
    DirectKind kind_;
};

// Base of the record classes of this folder: ties the class to its kind.
template <DirectKind K>
class DirectDataOf : public DirectData {
public:
    static constexpr DirectKind KindValue = K;

protected:
    DirectDataOf() : DirectData(K) {}
};

}  // namespace kx
