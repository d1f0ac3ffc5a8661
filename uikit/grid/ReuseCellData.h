#pragma once

namespace kx {

// One data item of a recycling list; the grid tells it its position in the list before it is shown.
class ReuseCellData {
public:
    virtual ~ReuseCellData() = default;
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int index) = 0;
};

}  // namespace kx
