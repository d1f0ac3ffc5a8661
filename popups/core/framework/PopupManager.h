#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "popups/core/framework/PopupData.h"
#include "popups/core/framework/PopupTemplateTable.h"

namespace kx {

class KXPopupObject;

// Makes one popup node per kind on its first request and keeps it; opens and closes them and keeps the
// shown ones in opening order. One per process, published as `Instance` between Initialize and Release.
class PopupManager {
public:
    static PopupManager* Instance() { return instance_; }

    PopupManager() = default;
    ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    bool Initialize();
    // Releases every cached popup and clears the instance; the nodes stay for the UI root's teardown.
    void Release();
    bool IsInitialized() const { return initialized_; }
    // The node under which every popup is made; false for none.
    bool SetRootTransform(engine::Node* root);
    engine::Node* GetRootTransform() const { return root_.Get(); }

    bool Open(std::shared_ptr<PopupData> data);
    bool CreatePopup(PopupKind kind);
    // False when the kind is cached already.
    bool Register(PopupKind kind, KXPopupObject* popup);
    bool HasPopup(PopupKind kind) const;
    KXPopupObject* GetPopup(PopupKind kind) const;
    bool IsShown(PopupKind kind) const;
    // Without response: no callback runs.
    bool ClosePopup(PopupKind kind);
    bool CloseAllShown();
    bool UpdatePopupData(PopupKind kind, std::shared_ptr<PopupData> data);

    void AddOpen(KXPopupObject* popup);
    void RemoveOpen(KXPopupObject* popup);
    // Popups destroyed with the UI while shown no longer count.
    int GetOpenCount() const { return static_cast<int>(GetOpenPopups().size()); }
    // The shown popups, first opened first.
    std::vector<KXPopupObject*> GetOpenPopups() const;

private:
    static inline PopupManager* instance_ = nullptr;

    bool initialized_ = false;
    engine::Ref<engine::Node> root_;
    std::vector<engine::Ref<KXPopupObject>> open_;
    std::map<PopupKind, engine::Ref<KXPopupObject>> cache_;
    PopupTemplateTable templates_;
};

}  // namespace kx
