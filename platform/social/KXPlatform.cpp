/*
 * Holds the process's one social platform object and forwards calls to it. CreateAndInit makes the
 * component, gives it an SDK and starts it; from then until Release the other functions reach that
 * object. Outside that span requests still call back, at once, and the remaining functions do
 * nothing or return empty values, so callers need no check of their own.
 */
#include "platform/social/KXPlatform.h"

#include "engine/Ref.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/social/KXPlatform_Facebook.h"
#include "platform/social/LocalProfileSocialSdk.h"

namespace kx {
namespace {

// Release leaves this set, so a later CreateAndInit starts with the same SDK unless UseSdk has
// replaced it.
std::shared_ptr<ISocialSdk> sdk;
engine::Ref<KXPlatform_Base> platform;

}  // namespace

// Only stores the value; a platform that already exists keeps the SDK it was given.
void KXPlatform::UseSdk(std::shared_ptr<ISocialSdk> value) {
    sdk = std::move(value);
}

void KXPlatform::CreateAndInit() {
    // A repeated call changes nothing, so the running platform and its session survive.
    if (platform) {
        return;
    }
    SingletonHelper<KXPlatform_Facebook>::CreateComponent(kNodeName, true);
    KXPlatform_Facebook* facebook = SingletonHelper<KXPlatform_Facebook>::Instance();
    if (!sdk) {
        sdk = std::make_shared<LocalProfileSocialSdk>(LocalProfileSocialSdk::Profile{"1000", "Player", {}});
    }
    // Must come before Initialize, which returns early without an SDK and leaves IsInitialized
    // false.
    facebook->SetSdk(sdk);
    facebook->Initialize();
    // Published last, so the forwarding functions cannot reach a platform that has no SDK yet.
    platform = facebook;
}

void KXPlatform::Release() {
    // The platform's own Release runs while the reference is still set; dropping it first would
    // leave nothing to call.
    if (KXPlatform_Base* base = platform.Get()) {
        base->Release();
    }
    platform.Reset();
}

KXPlatform_Base* KXPlatform::Instance() {
    return platform.Get();
}

void KXPlatform::Login(KXPlatform_Base::ErrorCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->Login(std::move(callback));
    } else {
        // An empty error also means success, so a caller that needs a real session has to ask
        // IsLoggedIn, which is false here.
        callback("");
    }
}

void KXPlatform::Logout() {
    if (KXPlatform_Base* base = platform.Get()) {
        base->Logout();
    }
}

void KXPlatform::RequestMyInfo(KXPlatform_Base::UserCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->RequestMyInfo(std::move(callback));
    } else {
        // No error and no user can arrive together, so the callback has to test the pointer as
        // well as the text.
        callback("", nullptr);
    }
}

void KXPlatform::RequestFriendList(KXPlatform_Base::FriendsCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->RequestFriendList(std::move(callback));
    } else {
        callback("", nullptr);
    }
}

void KXPlatform::SendRequestNameByPlatformUID(const std::string& uid,
                                              KXPlatform_Base::NameCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->SendRequestNameByPlatformUID(uid, std::move(callback));
    } else {
        // The requested uid is not handed back here, unlike in the platform's default answer.
        callback("", "", "");
    }
}

void KXPlatform::SendRequestPictureByPlatformUID(const std::string& uid,
                                                 KXPlatform_Base::PictureCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->SendRequestPictureByPlatformUID(uid, std::move(callback));
    } else {
        callback("", nullptr);
    }
}

void KXPlatform::SendRequestNameAndPictureByPlatformUID(const std::string& uid,
                                                        KXPlatform_Base::UserCallback callback) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->SendRequestNameAndPictureByPlatformUID(uid, std::move(callback));
    } else {
        callback("", nullptr);
    }
}

void KXPlatform::ShareLink() {
    if (KXPlatform_Base* base = platform.Get()) {
        base->ShareLink();
    }
}

std::string KXPlatform::UID() {
    KXPlatform_Base* base = platform.Get();
    return base != nullptr ? base->UID() : std::string();
}

bool KXPlatform::IsLoggedIn() {
    KXPlatform_Base* base = platform.Get();
    return base != nullptr && base->IsLoggedIn();
}

void KXPlatform::HandlePause(bool paused) {
    if (KXPlatform_Base* base = platform.Get()) {
        base->HandlePause(paused);
    }
}

}  // namespace kx
