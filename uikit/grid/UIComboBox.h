#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventDelegate.h"

namespace kx {

// A drop-down list of texts, each with optional data, that reports a new selection to its handlers.
class UIComboBox : public engine::Cloneable<UIComboBox> {
public:
    std::vector<std::string> items;
    std::vector<std::any> itemData;
    std::vector<engine::ui::EventDelegate> onChange;
    // Off: the selection is reported and then forgotten, so choosing the same item again reports again.
    bool keepValue = false;

    void AddItem(std::string text, std::any data = {});
    void Clear();

    const std::string& GetValue() const { return value_; }
    // The data of the selected item; empty when nothing is selected or the item has none.
    std::any GetData() const;
    // Stores `value` when it differs from the current one; a non-empty value with `notify` runs the
    // change handlers.
    void Set(const std::string& value, bool notify = true);

    // The combo box whose change handlers are running; none otherwise.
    static UIComboBox* GetCurrent() { return current_; }

    bool IsOpen() const { return open_; }
    void Open() { open_ = true; }
    void Close() { open_ = false; }

private:
    std::string value_;
    bool open_ = false;
    static inline UIComboBox* current_ = nullptr;
};

}  // namespace kx
