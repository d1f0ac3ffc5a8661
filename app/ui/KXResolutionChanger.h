#pragma once

#include <functional>

#include "engine/Component.h"

namespace kx {

// On devices with little graphics memory, lowers the rendering resolution to the UI's reference size,
// keeping the screen's shape; at most four changes per process.
class KXResolutionChanger : public engine::Cloneable<KXResolutionChanger> {
public:
    static constexpr const char* NodeName = "ResolutionChanger";
    static constexpr int kLowGraphicsMemoryMegabytes = 2048;
    static constexpr int kMaxChanges = 4;

    // Where the resolution is asked for; the application's screen size by default.
    using ResolutionRequest = std::function<void(int width, int height)>;
    static void UseResolutionRequest(ResolutionRequest request) { request_ = std::move(request); }

    // Once per process; a second call finds the instance.
    static void Create();
    void Initialize();

    int CurrWidth() const { return currWidth_; }
    int CurrHeight() const { return currHeight_; }
    int ChangeCount() const { return changeCount_; }
    bool IsEnabled() const { return enabled_; }

    // The size a screen of that shape is drawn at.
    static void TargetSize(int screenWidth, int screenHeight, int& width, int& height);

    void Update() override;

private:
    static inline ResolutionRequest request_;
    bool enabled_ = false;
    bool changed_ = false;
    int changeCount_ = 0;
    int currWidth_ = 0;
    int currHeight_ = 0;
};

}  // namespace kx
