/*
 * Turns a request record into a shown popup and tracks what is open. Open makes the kind's node on
 * first use, hands it the record, lists it and shows it; the popup reports its closing through the
 * callback given in CreatePopup, which takes it off the list. The cache and the open list hold
 * references that read as null once a node is gone, so lookups test the reference, not just the
 * entry. Initialize and SetRootTransform must both run before Open can make a popup.
 */
#include "popups/core/framework/PopupManager.h"

#include <algorithm>

#include "foundation/nodes/TransformUtil.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Clears the pointer only while it still names this manager, so destroying an older manager leaves
// a newer one published.
PopupManager::~PopupManager() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

bool PopupManager::Initialize() {
    open_.reserve(8);
    templates_.Initialize();
    initialized_ = true;
    instance_ = this;
    return true;
}

void PopupManager::Release() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    // With the root gone, an Open reached from a popup's Release below is refused and cannot add
    // to the cache during the walk.
    root_.Reset();
    for (auto& [kind, popup] : cache_) {
        if (KXPopupObject* live = popup.Get()) {
            live->Release();
        }
    }
    cache_.clear();
    open_.clear();
    initialized_ = false;
}

bool PopupManager::SetRootTransform(engine::Node* root) {
    if (root == nullptr) {
        return false;
    }
    root_ = root;
    return true;
}

bool PopupManager::Open(std::shared_ptr<PopupData> data) {
    if (!root_ || !data || data->GetKind() == PopupKind::None) {
        return false;
    }
    const PopupKind kind = data->GetKind();
    if (!HasPopup(kind) && !CreatePopup(kind)) {
        return false;
    }
    KXPopupObject* popup = GetPopup(kind);
    // Refused before it is stored, so a shown popup keeps showing its current request.
    if (!popup->Accepts(data.get())) {
        return false;
    }
    const bool wasShown = popup->IsShow();
    popup->SetPopupData(std::move(data));
    if (wasShown) {
        // Moves to the top of the back-key stack with the new data; the open animation is not replayed.
        // A popup still playing its close animation is out of the open list and joins it again.
        AddOpen(popup);
        if (!popup->Show()) {
            RemoveOpen(popup);
            return false;
        }
        return true;
    }
    // Listed before Show and taken off again if Show refuses, so a failed request leaves no entry
    // behind.
    AddOpen(popup);
    if (!popup->Show()) {
        RemoveOpen(popup);
        return false;
    }
    popup->PlayShowAnimation();
    return true;
}

bool PopupManager::CreatePopup(PopupKind kind) {
    KXPopupObject* popup = templates_.CreatePopup(kind);
    if (popup == nullptr) {
        return false;
    }
    engine::Node& node = popup->GetNode();
    if (engine::Node* root = root_.Get()) {
        TransformUtil::AttachChild(&root->GetTransform(), &node.GetTransform());
    }
    TransformUtil::ResetLocal(&node.GetTransform());
    // Inactive from the start, so IsShow is false on the first Open, which then takes the path
    // that plays the open animation.
    node.SetActive(false);
    Register(kind, popup);
    return popup->Initialize([this](KXPopupObject& closing) { RemoveOpen(&closing); });
}

// An entry whose node was destroyed counts as absent and is overwritten, so the kind can be made
// anew.
bool PopupManager::Register(PopupKind kind, KXPopupObject* popup) {
    if (popup == nullptr || HasPopup(kind)) {
        return false;
    }
    cache_[kind] = popup;
    return true;
}

bool PopupManager::HasPopup(PopupKind kind) const {
    return GetPopup(kind) != nullptr;
}

KXPopupObject* PopupManager::GetPopup(PopupKind kind) const {
    auto found = cache_.find(kind);
    return found == cache_.end() ? nullptr : found->second.Get();
}

bool PopupManager::IsShown(PopupKind kind) const {
    KXPopupObject* popup = GetPopup(kind);
    return popup != nullptr && popup->IsShow();
}

bool PopupManager::ClosePopup(PopupKind kind) {
    KXPopupObject* popup = GetPopup(kind);
    if (popup == nullptr || !popup->IsShow()) {
        return false;
    }
    popup->CloseNoResponse();
    return true;
}

bool PopupManager::CloseAllShown() {
    // A copy: each close removes its popup from the open list.
    for (KXPopupObject* popup : GetOpenPopups()) {
        popup->CloseNoResponse();
    }
    open_.clear();
    return true;
}

// True means only that the kind is cached, shown or not; the popup's own answer to the new data is
// not passed on.
bool PopupManager::UpdatePopupData(PopupKind kind, std::shared_ptr<PopupData> data) {
    KXPopupObject* popup = GetPopup(kind);
    if (popup == nullptr) {
        return false;
    }
    popup->UpdateDirect(std::move(data));
    return true;
}

// A popup already listed keeps its place: with A and B open, asking for A again leaves A, B.
void PopupManager::AddOpen(KXPopupObject* popup) {
    if (popup == nullptr) {
        return;
    }
    auto same = [popup](const engine::Ref<KXPopupObject>& entry) { return entry.Get() == popup; };
    if (std::none_of(open_.begin(), open_.end(), same)) {
        open_.emplace_back(popup);
    }
}

void PopupManager::RemoveOpen(KXPopupObject* popup) {
    std::erase_if(open_, [popup](const engine::Ref<KXPopupObject>& entry) {
        return entry.Get() == nullptr || entry.Get() == popup;
    });
}

std::vector<KXPopupObject*> PopupManager::GetOpenPopups() const {
    std::vector<KXPopupObject*> popups;
    for (const auto& entry : open_) {
        if (KXPopupObject* popup = entry.Get()) {
            popups.push_back(popup);
        }
    }
    return popups;
}

}  // namespace kx
