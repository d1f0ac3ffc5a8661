/*
 * Drives a combo box from three test buttons. Awake builds the entry names that the setting button
 * reads by index, so it has to run first. The listener that button adds stores the picked number,
 * and the start button uses it to choose an item.
 */
#include "tools/debug/KXTestComboBox.h"

#include <any>

#include "engine/CloneMap.h"

namespace kx {

void KXTestComboBox::Awake() {
    entries_.clear();
    for (int i = 0; i < kEntryCount; ++i) {
        entries_.push_back("Test" + std::to_string(i));
    }
}

void KXTestComboBox::OnClickTestSetting() {
    UIComboBox* box = m_ComboBox.Get();
    if (box == nullptr) {
        return;
    }
    engine::ui::EventDelegate::Add(box->onChange, "OnChangeSelect", [this] {
        const UIComboBox* current = UIComboBox::GetCurrent();
        const std::any data = current != nullptr ? current->GetData() : std::any{};
        // The pointer form of any_cast gives null for empty data or another type, so the earlier
        // index then stays.
        if (const int* value = std::any_cast<int>(&data)) {
            selectedIndex_ = *value;
        }
    });
    for (int i = 0; i < kEntryCount; ++i) {
        box->AddItem(entries_[static_cast<size_t>(i)], i);
    }
}

void KXTestComboBox::OnClickTestStart() {
    UIComboBox* box = m_ComboBox.Get();
    // Checked against the items present now, because the index outlives a clear.
    if (box == nullptr || selectedIndex_ < 0 || static_cast<size_t>(selectedIndex_) >= box->items.size()) {
        return;
    }
    box->Set(box->items[static_cast<size_t>(selectedIndex_)], true);
    box->Open();
}

void KXTestComboBox::OnClickClear() {
    if (UIComboBox* box = m_ComboBox.Get()) {
        box->Clear();
    }
}

}  // namespace kx
