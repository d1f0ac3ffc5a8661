/*
 * Works out how many UI units the screen spans and keeps the list of enabled roots. The active
 * height is chosen from the screen's aspect ratio, and the width, the pixels per unit and the
 * world rect follow from it. The list and the size override are shared by all roots, so an
 * override changes the results of every one.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/Node.h"

namespace engine::ui {

namespace {

// Built on the first call, so the list exists whenever a root registers, whatever the order of
// static initialisation.
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

int overrideWidth = 0;
int overrideHeight = 0;

}  // namespace

int UIRoot::GetScreenWidth() {
    // Each axis is tested alone: overriding just the width leaves the height to the application.
    return overrideWidth > 0 ? overrideWidth : Application::GetScreenWidth();
}
int UIRoot::GetScreenHeight() {
    return overrideHeight > 0 ? overrideHeight : Application::GetScreenHeight();
}

void UIRoot::SetScreenSizeOverride(int width, int height) {
    overrideWidth = width;
    overrideHeight = height;
}

int UIRoot::GetScreenWidthOverride() {
    return overrideWidth;
}

int UIRoot::GetScreenHeightOverride() {
    return overrideHeight;
}

int UIRoot::GetActiveHeight() const {
    const float screenWidth = static_cast<float>(std::max(GetScreenWidth(), 1));
    const float screenHeight = static_cast<float>(std::max(GetScreenHeight(), 1));
    const float designAspect =
        static_cast<float>(manualWidth) / static_cast<float>(std::max(manualHeight, 1));
    if (screenWidth / screenHeight >= designAspect) {
        return manualHeight;
    }
    // The screen is narrower than the design, so the full design width is kept and the height
    // grows. For 720 x 1280 on a 1080 x 2400 screen this gives 720 * 2400 / 1080 = 1600, and
    // GetActiveWidth then returns 720.
    return static_cast<int>(std::lround(static_cast<float>(manualWidth) * screenHeight / screenWidth));
}

float UIRoot::GetActiveWidth() const {
    return static_cast<float>(GetActiveHeight()) * static_cast<float>(GetScreenWidth()) /
           static_cast<float>(std::max(GetScreenHeight(), 1));
}

float UIRoot::GetPixelsPerUnit() const {
    return static_cast<float>(GetScreenHeight()) / static_cast<float>(std::max(GetActiveHeight(), 1));
}

Rect UIRoot::GetWorldRect() const {
    const Vec3 p = GetNode().GetTransform().GetPosition();
    return Rect::FromCenter(p.x, p.y, GetActiveWidth(), static_cast<float>(GetActiveHeight()));
}

UIRoot* UIRoot::GetMain() {
    return Roots().empty() ? nullptr : Roots().front();
}

Rect UIRoot::GetScreenWorldRect() {
    if (const UIRoot* root = GetMain()) {
        return root->GetWorldRect();
    }
    return Rect::FromCenter(0, 0, static_cast<float>(GetScreenWidth()),
                            static_cast<float>(GetScreenHeight()));
}

void UIRoot::OnEnable() {
    // A root that is disabled and enabled again goes to the end, so GetMain may then return
    // another one.
    Roots().push_back(this);
}

void UIRoot::OnDisable() {
    std::erase(Roots(), this);
}

}  // namespace engine::ui
