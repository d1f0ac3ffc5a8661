/*
 * On a device with little graphics memory, requests a screen size derived from the reference size
 * whenever the screen size changes. Create makes the single instance, Initialize decides once
 * whether it works at all, and Update, called repeatedly, compares the sizes and sends a limited
 * number of requests.
 */
#include "app/ui/KXResolutionChanger.h"

#include "engine/Application.h"
#include "engine/Node.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

void KXResolutionChanger::Create() {
    if (SingletonHelper<KXResolutionChanger>::IsValid(SingletonHelper<KXResolutionChanger>::Instance())) {
        return;
    }
    SingletonHelper<KXResolutionChanger>::AttachInstance(engine::Node::Create(NodeName), NodeName);
    if (KXResolutionChanger* changer = SingletonHelper<KXResolutionChanger>::Instance()) {
        changer->Initialize();
    }
}

void KXResolutionChanger::Initialize() {
    // A device that reports no figure (a desktop) is not taken for a small one.
    const int memory = engine::Application::Info().graphicsMemoryMegabytes;
    // A device with exactly the limit is not a low one.
    enabled_ = memory > 0 && memory < kLowGraphicsMemoryMegabytes;
}

// Keeps the screen's aspect and lets neither side fall below the reference. With a reference of
// 1000 x 2000, a 1500 x 2000 screen is wider, so the width becomes 2000 / 2000 * 1500 = 1500 and
// the height stays 2000. The casts cut off fractions.
void KXResolutionChanger::TargetSize(int screenWidth, int screenHeight, int& width, int& height) {
    const auto referenceWidth = static_cast<float>(AppEnvironment::GetReferenceWidth());
    const auto referenceHeight = static_cast<float>(AppEnvironment::GetReferenceHeight());
    const float referenceAspect = referenceWidth / referenceHeight;
    const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    float w = referenceWidth;
    float h = referenceHeight;
    if (referenceAspect < screenAspect) {
        w = referenceHeight / static_cast<float>(screenHeight) * static_cast<float>(screenWidth);
    } else if (referenceAspect > screenAspect) {
        h = referenceWidth / static_cast<float>(screenWidth) * static_cast<float>(screenHeight);
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

void KXResolutionChanger::Update() {
    if (!enabled_) {
        return;
    }
    const int screenWidth = engine::Application::GetScreenWidth();
    const int screenHeight = engine::Application::GetScreenHeight();
    // The call after a request adopts the size the screen has by then, so the change this class
    // caused is not answered with another request.
    if (changed_) {
        currWidth_ = screenWidth;
        currHeight_ = screenHeight;
        changed_ = false;
        return;
    }
    // The size check also protects TargetSize, which divides by both values, and the count ends
    // the requests on a screen that keeps changing.
    if ((screenWidth == currWidth_ && screenHeight == currHeight_) || changeCount_ >= kMaxChanges ||
        screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    int width = 0;
    int height = 0;
    TargetSize(screenWidth, screenHeight, width, height);
    if (request_) {
        request_(width, height);
    } else {
        // The whole info is copied and written back so that its other fields keep their values.
        engine::ApplicationInfo info = engine::Application::Info();
        info.screenWidth = width;
        info.screenHeight = height;
        engine::Application::SetInfo(std::move(info));
    }
    changed_ = true;
    ++changeCount_;
}

}  // namespace kx
