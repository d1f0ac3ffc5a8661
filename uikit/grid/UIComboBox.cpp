/*
 * Keeps texts and their data in parallel lists and reports a selection through Set, which holds
 * the value while the handlers run so that they can read GetValue and GetData.
 */
#include "uikit/grid/UIComboBox.h"

#include <algorithm>
#include <utility>

namespace kx {

void UIComboBox::AddItem(std::string text, std::any data) {
    items.push_back(std::move(text));
    itemData.push_back(std::move(data));
}

void UIComboBox::Clear() {
    items.clear();
    itemData.clear();
}

std::any UIComboBox::GetData() const {
    auto found = std::find(items.begin(), items.end(), value_);
    if (value_.empty() || found == items.end()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(found - items.begin());
    return index < itemData.size() ? itemData[index] : std::any{};
}

void UIComboBox::Set(const std::string& value, bool notify) {
    if (value == value_) {
        return;
    }
    value_ = value;
    if (value_.empty()) {
        return;
    }
    if (notify) {
        // Saved so that a handler that calls Set on another combo box gets this one back as
        // current afterwards.
        UIComboBox* previous = current_;
        current_ = this;
        engine::ui::EventDelegate::Execute(onChange);
        current_ = previous;
    }
    if (!keepValue) {
        value_.clear();
    }
}

}  // namespace kx
