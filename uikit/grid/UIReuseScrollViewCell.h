#pragma once

#include "engine/Component.h"
#include "uikit/grid/ReuseCellData.h"

namespace kx {

// The component on each cell node of a recycling list: shows the item it is given.
class UIReuseScrollViewCell : public engine::Component {
public:
    virtual void UpdateData(ReuseCellData* item) = 0;

protected:
    UIReuseScrollViewCell() = default;
    UIReuseScrollViewCell(const UIReuseScrollViewCell&) = default;
};

}  // namespace kx
