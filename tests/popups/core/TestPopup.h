/*
 * Gives popup tests a popup whose hooks leave a readable trace, plus a function that registers its
 * template under a path. Each hook adds one line such as "init" or "show a" to a log that the test
 * supplies, so a test can compare the order of calls with a list of strings. The log pointer and
 * the refusal switch are static and shared by all instances, so a test that sets them has to put
 * them back for the next one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx::testing {

// A popup that writes its hooks to a log; it takes only its own data record.
class TestPopup : public engine::Cloneable<TestPopup, KXPopupObject> {
public:
    // Shares its kind with OtherData, so only the C++ type tells the two records apart.
    class Data : public PopupData {
    public:
        explicit Data(std::string tag = {}) : PopupData(PopupKind::Setting), tag(std::move(tag)) {}
        std::string tag;
    };
    // A record of the same kind that the popup refuses.
    class OtherData : public PopupData {
    public:
        OtherData() : PopupData(PopupKind::Setting) {}
    };

    // Not owned: the test's vector must outlive every hook call made while this is set. Null turns
    // logging off.
    static inline std::vector<std::string>* log = nullptr;
    static inline bool refuseShow = false;

    std::string shownTag;

protected:
    bool OnInitialize() override {
        Note("init");
        return true;
    }
    // The cast gives null for OtherData and for a null pointer, so both are refused. The static
    // casts in OnShow and OnUpdateData rely on this check having passed.
    bool CanAcceptData(const PopupData* data) override { return dynamic_cast<const Data*>(data) != nullptr; }
    bool OnShow(PopupData& data) override {
        // Kept because OnHide gets no data. An update leaves it alone, so show a, update b, hide
        // logs "hide a". A refused show has already stored its tag and written its line.
        shownTag = static_cast<Data&>(data).tag;
        Note("show " + shownTag);
        return !refuseShow;
    }
    void OnHide() override { Note("hide " + shownTag); }
    bool OnUpdateData(PopupData& data) override {
        Note("update " + static_cast<Data&>(data).tag);
        return true;
    }

private:
    void Note(const std::string& entry) {
        if (log) {
            log->push_back(entry);
        }
    }
};

// The template of the test popup: a fading root with "Confirm" and "Close" buttons; when animated, an
// animator with a 0.3 s "Open" and a 0.5 s "Close" state.
inline void RegisterTestPopupTemplate(const std::string& path, bool animated = false) {
    // The flag is captured by value because the registered function can run after this call has
    // returned.
    engine::TemplateRegistry::Register(path, [animated](engine::Node& root) {
        auto* popup = root.AddComponent<TestPopup>();
        if (animated) {
            auto clip = [](const char* name, float length) {
                auto made = std::make_shared<engine::ui::AnimationClip>();
                made->name = name;
                made->length = length;
                return made;
            };
            auto controller = std::make_shared<engine::ui::AnimatorController>();
            engine::ui::AnimatorLayer layer;
            layer.defaultState = "Open";
            layer.states = {{"Open", clip("Open", 0.3f)}, {"Close", clip("Close", 0.5f)}};
            controller->layers.push_back(layer);
            auto* animator = root.AddComponent<engine::ui::Animator>();
            animator->controller = controller;
            popup->m_Animator = animator;
        }
        PopupWidgets::SetUpRoot(root, *popup, 100);
        PopupWidgets::AddPopupButton(root, *popup, KXPopupEvHandler::kConfirm, "Confirm", "btn_yes", "OK",
                                     {-200, -50, -20, 50}, 2);
        PopupWidgets::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_no", "Close",
                                     {20, -50, 200, 50}, 2);
    });
}

}  // namespace kx::testing
