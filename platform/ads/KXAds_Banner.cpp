/*
 * Holds at most one banner view and tells the screen metrics how much height it takes. A load
 * creates, requests and shows the view in one go. Hiding or destroying drops the view and reports
 * 0, so the next show has to load a new one.
 */
#include "platform/ads/KXAds_Banner.h"

#include "engine/Application.h"

namespace kx {

void KXAds_Banner::OnLoad() {
    if (view_ != nullptr || Links().Network == nullptr) {
        return;
    }
    // Banner load failures are of no interest: the space simply stays empty.
    view_ = Links().Network->CreateBanner(UnitId(), BannerLayout{}, AdNetworkEvents{});
    view_->Request();
    // The view is set by now, so OnShow goes on to show it instead of calling back into OnLoad.
    OnShow();
}

void KXAds_Banner::OnShow() {
    if (view_ == nullptr) {
        // The load shows the new banner itself.
        OnLoad();
        return;
    }
    ReportHeight(view_->GetHeightInPixels());
    RememberScreenSize();
    view_->Show();
}

void KXAds_Banner::OnUpdate() {
    if (screenWidth_ == engine::Application::GetScreenWidth() &&
        screenHeight_ == engine::Application::GetScreenHeight()) {
        return;
    }
    RememberScreenSize();
    // Without a view the size change still reports a height, namely 0.
    ReportHeight(view_ != nullptr ? view_->GetHeightInPixels() : 0.0f);
}

void KXAds_Banner::DropView() {
    ReportHeight(0);
    view_.reset();
}

void KXAds_Banner::ReportHeight(float pixels) const {
    if (Links().Screen != nullptr) {
        Links().Screen->SetBannerHeight(pixels);
    }
}

void KXAds_Banner::RememberScreenSize() {
    screenWidth_ = engine::Application::GetScreenWidth();
    screenHeight_ = engine::Application::GetScreenHeight();
}

}  // namespace kx
