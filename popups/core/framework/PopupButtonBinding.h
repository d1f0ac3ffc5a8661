#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Binds a popup's handler to its template's buttons by name when the copy is initialised; a handler
// captured in the template itself would point at the prototype.
inline void BindPopupButtons(const std::vector<engine::Ref<UIButton>>& buttons, const std::string& name,
                             const std::function<void()>& handler) {
    for (const auto& ref : buttons) {
        if (UIButton* button = ref.Get()) {
            engine::ui::EventDelegate::Remove(button->onClick, name);
            engine::ui::EventDelegate::Add(button->onClick, name, handler);
        }
    }
}

inline void BindPopupButton(const engine::Ref<UIButton>& button, const std::string& name,
                            const std::function<void()>& handler) {
    BindPopupButtons({button}, name, handler);
}

// Activates exactly the group at `index`.
inline void ActivateOnlyGroup(const std::vector<engine::Ref<engine::Node>>& groups, int index) {
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        if (engine::Node* group = groups[i].Get()) {
            group->SetActive(i == index);
        }
    }
}

template <class T>
void RemapAll(std::vector<engine::Ref<T>>& refs, const engine::CloneMap& map) {
    for (auto& ref : refs) {
        ref = map.Remap(ref);
    }
}

}  // namespace kx
