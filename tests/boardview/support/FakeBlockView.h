/*
 * Replaces the real block views in actor tests: requests a test may want to check are written to
 * public fields, and the others do nothing. The source hands views out through the interface the
 * actors' side uses, and a test sets clip lengths on a view before the actor asks for them. No
 * clip, tween or bounce runs here, so queries about them return fixed answers or the lengths the
 * test chose.
 */
#pragma once

#include <map>
#include <vector>

#include "boardview/actors/IBlockView.h"

namespace kx::testing {

// Records what an actor asks of its view; clip lengths are set per animation.
class FakeBlockView final : public IBlockView {
public:
    void SetInfo(std::uint32_t, IngameInputSelection*) override {}
    void SetParent(engine::Node*) override {}
    void SetActive(bool) override {}
    void SetVisible(bool show) override { visible = show; }
    void Clear() override {}
    void DeactiveBlockObjectAll() override {}
    void ResetInfo() override {}
    void ActiveGrayMode() override {}
    void DeactiveGrayMode() override {}
    void SetColliderEnable(bool) override {}
    void ClearBlockObjectExcludeTypeInRange(BlockObjectType, BlockObjectType, BlockObjectType) override {}
    // Kept in call order, repeats included; the flag is dropped, so a test sees which kinds were
    // asked for but not how.
    void ShowBlockObjectType(BlockObjectType kind, bool) override { shownKinds.push_back(kind); }
    void SetNormalBlockInfo(BlockType) override {}
    void PlayObjectScaleTween(BlockObjectType) override {}
    void StopObjectScaleTween(BlockObjectType) override {}
    void SetObjectHp(BlockObjectType, int, VezidErereBlockType) override {}
    void SetObjectValue(BlockObjectType, int value) override { shownValue = value; }
    bool GetActiveRootObject() const override { return true; }
    // Clips for one kind and clips for all kinds go into the same list, so their order is kept but
    // the kind is not.
    void PlayBlockObjectAnimation(BlockObjectType, BlockAnimationType animation, float, bool) override {
        played.push_back(animation);
    }
    float GetObjectAnimationLength(BlockObjectType, BlockAnimationType animation) const override {
        return LengthOf(animation);
    }
    void PlayBlockObjectAnimationAll(BlockAnimationType animation, float, bool) override {
        played.push_back(animation);
    }
    float GetBlockObjectAnimationLength(BlockAnimationType animation) const override {
        return LengthOf(animation);
    }
    void StopAnimation() override { ++stopCount; }
    void ResetBlockObjectAnimInfo() override {}
    void PlayAlphaShowDirect(float, const engine::ui::AnimationCurve&) override {}
    engine::Vec3 GetOffsetPos() const override { return {}; }
    void SetTransferRootPosition(engine::Vec3 world) override { position = world; }
    engine::Vec3 GetTransferRootPosition() const override { return position; }
    engine::Vec3 GetMainIconWorldTopPos() const override { return {}; }
    void PlayScaleTween(float, float) override {}
    void StopScaleTween() override {}
    void SetScale(float value) override { scale = value; }
    void AddSpriteDepth(int depth) override { addedDepth = depth; }
    // Replaces the last offset instead of adding to it: 5 and then 3 leaves 3, and a reset leaves
    // 0.
    void ModSpriteDepth(int offset) override { depthOffset = offset; }
    void ResetSpriteDepth() override { depthOffset = 0; }
    void PlayReserveSwapLocalPosition(float, engine::Vec3 offset) override { nudge = offset; }
    void ResetReserveSwapTransferRoot() override {}
    bool IsReserveSwapPlaying() const override { return false; }
    void StartBounce(float height, FulldownDirType) override {
        ++bounceStarts;
        bounceHeight = height;
    }
    void UpdateBounce() override {}
    void EndBounce() override {}

    // A clip without an entry lasts 0. With only Execute set to 0.5, both length queries give 0.5
    // for Execute and 0 for Emotion.
    float LengthOf(BlockAnimationType animation) const {
        const auto found = clipLengths.find(animation);
        return found != clipLengths.end() ? found->second : 0.0f;
    }

    std::map<BlockAnimationType, float> clipLengths;
    std::vector<BlockAnimationType> played;
    std::vector<BlockObjectType> shownKinds;
    engine::Vec3 position{};
    engine::Vec3 nudge{};
    float scale = 1.0f;
    // Starts at -1 so that a request for depth 0 can be told from no request.
    int addedDepth = -1;
    int depthOffset = 0;
    int stopCount = 0;
    int bounceStarts = 0;
    float bounceHeight = 0.0f;
    int shownValue = 0;
    bool visible = false;
};

// Hands out one fake view per request and keeps them all.
class FakeBlockViewSource final : public IBlockViewSource {
public:
    // The source keeps ownership. Each view is its own heap object, so the returned pointer stays
    // valid when the vector grows.
    IBlockView* CreateAndActive() override {
        views.push_back(std::make_unique<FakeBlockView>());
        return views.back().get();
    }
    // Counts the return but does not reuse the view, so a test can still read it afterwards.
    void EnqueueCache(IBlockView*) override { ++returned; }
    void PrepareViews(int viewCount, std::span<const BlockObjectType> kinds) override {
        preparedViews = viewCount;
        // Copied, since a span does not own its elements and the caller's array may be gone when
        // the test looks.
        preparedKinds.assign(kinds.begin(), kinds.end());
    }

    std::vector<std::unique_ptr<FakeBlockView>> views;
    int returned = 0;
    int preparedViews = 0;
    std::vector<BlockObjectType> preparedKinds;
};

}  // namespace kx::testing
