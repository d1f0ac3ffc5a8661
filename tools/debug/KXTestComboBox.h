#pragma once

#include <string>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "uikit/grid/UIComboBox.h"

namespace kx {

// Tries the combo box: fills it with ten entries whose values are their numbers, selects the stored one
// (its listeners hear it) and opens the list, or empties it.
class KXTestComboBox : public engine::Cloneable<KXTestComboBox> {
public:
    static constexpr int kEntryCount = 10;

    engine::Ref<UIComboBox> m_ComboBox;

    const std::vector<std::string>& Entries() const { return entries_; }
    int SelectedIndex() const { return selectedIndex_; }

    void Awake() override;
    void OnClickTestSetting();
    void OnClickTestStart();
    void OnClickClear();

    void RemapReferences(const engine::CloneMap& map) override { m_ComboBox = map.Remap(m_ComboBox); }

private:
    std::vector<std::string> entries_;
    int selectedIndex_ = 0;
};

}  // namespace kx
