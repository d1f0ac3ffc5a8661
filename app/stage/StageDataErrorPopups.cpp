#include "app/stage/StageDataErrorPopups.h"

#include "popups/core/helper/PopupHelper.h"

namespace kx {

void StageDataErrorPopups::ShowDataErrorPopup(std::function<void()> onConfirm) {
    // Without the popup the confirmation still runs: it is the stage's way out.
    if (!PopupHelper::ShowDataErrorPopup(onConfirm)) {
        PopupHelper::InvokeCallback(onConfirm);
    }
}

}  // namespace kx
