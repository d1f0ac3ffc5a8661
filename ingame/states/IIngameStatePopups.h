#pragma once

#include <functional>

namespace kx {

// The popups the in-game flow opens; the popup layer above implements it.
class IIngameStatePopups {
public:
    virtual ~IIngameStatePopups() = default;
    // The data error message; its confirmation runs the callback once.
    virtual void ShowDataErrorPopup(std::function<void()> onConfirm) = 0;
};

}  // namespace kx
