/*
 * Packs the arguments and callbacks of three in-game popups into their data objects and hands
 * these to PopupHelper. Each function returns the result of OpenPopup. The answers arrive later
 * through the callbacks, so whatever these capture must live until the popup is answered.
 */
#include "ingameui/popups/IngamePopupRequests.h"

#include <memory>
#include <utility>

#include "ingameui/popups/pause/KXPopup_IngamePause.h"
#include "ingameui/popups/result/KXPopup_LevelResult.h"
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

bool IngamePopupRequests::OpenPause(Action restart, Action giveUp) {
    auto data = std::make_shared<KXPopup_IngamePause::PauseData>();
    data->restart = std::move(restart);
    data->giveUp = std::move(giveUp);
    // Both general callbacks are deliberately empty: the choices travel as the restart and giveUp
    // actions in the data.
    data->SetCallbacks([](PopupData&) {}, [](PopupData&) {});
    return PopupHelper::OpenPopup(std::move(data));
}

bool IngamePopupRequests::OpenLevelResult(std::int32_t total, std::int32_t bonus, Action onConfirm,
                                          Action onCancel) {
    auto data = std::make_shared<KXPopup_LevelResult::LevelResultData>();
    data->total = total;
    data->bonus = bonus;
    data->SetCallbacks([confirm = std::move(onConfirm)](PopupData&) { PopupHelper::InvokeCallback(confirm); },
                       [cancel = std::move(onCancel)](PopupData&) { PopupHelper::InvokeCallback(cancel); });
    return PopupHelper::OpenPopup(std::move(data));
}

bool IngamePopupRequests::OpenSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                                          SkillChoice choice) {
    using Data = KXPopup_SkillSelect::SkillSelectData;
    auto data = std::make_shared<Data>();
    data->startWorldPosition = start;
    data->candidateSkillUids = candidates;
    // Confirm and cancel both need the one choice, which can be moved only once, so they share it
    // through a pointer.
    auto shared = std::make_shared<SkillChoice>(std::move(choice));
    data->SetCallbacks(
        [shared](PopupData& answer) {
            // The cast is unchecked and relies on the popup answering with the SkillSelectData
            // created above.
            const auto& picked = static_cast<const Data&>(answer);
            if (*shared) {
                (*shared)(true, picked.selectedSkillUid, picked.targetWorldPosition);
            }
        },
        [shared](PopupData&) {
            // Cancelling still reports back, with false, skill 0 and a default position, so the
            // receiver must test the flag before using the other values.
            if (*shared) {
                (*shared)(false, 0, {});
            }
        });
    return PopupHelper::OpenPopup(std::move(data));
}

}  // namespace kx
