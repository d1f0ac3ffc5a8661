/*
 * Answers small questions for the tutorial: which mask sprite a shape uses, whether a node belongs
 * to the overlay, and whether an action fulfils a step. Only TryCompleteStep changes anything, and
 * it does so through the published manager.
 */
#include "popups/tutorial/run/TutorialUiHelper.h"

#include "popups/tutorial/run/TutorialManager.h"

namespace kx {

std::string TutorialUiHelper::GetMaskSpriteName(TutorialIndicatorType shape) {
    switch (shape) {
        case TutorialIndicatorType::Round:
            return "Texture/Tutorial/RoundMask";
        case TutorialIndicatorType::Rectangle:
            return "Texture/Tutorial/RectangleMask";
        case TutorialIndicatorType::Target:
            break;
    }
    return {};
}

bool TutorialUiHelper::IsTutorialControlNode(const std::string& nodeName) {
    if (nodeName.empty()) {
        return false;
    }
    // The first test is a substring search, so a node named "TutorialLocker2" counts too; the
    // other names must match exactly.
    return nodeName.find("TutorialLocker") != std::string::npos || nodeName == "Locker" ||
           nodeName == "TutorialSkipBtn" || nodeName == "SkipBtn" || nodeName == "OperatorLocker";
}

bool TutorialUiHelper::IsStepMatch(const KXTutorialSequenceData* step, TutorialActionType kind,
                                   int32_t value1, int32_t value2) {
    if (step == nullptr || step->CompleteType != kind) {
        return false;
    }
    if (kind != TutorialActionType::EndTurn) {
        return true;
    }
    // With CompleteValue1 at 3 only value1 3 matches; at -1 nothing does, not even value1 -1.
    return step->CompleteValue1 >= 0 && value1 == step->CompleteValue1;
}

bool TutorialUiHelper::TryCompleteStep(TutorialActionType kind, int32_t value1, int32_t value2) {
    TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr || !manager->IsCurrentStepMatch(kind, value1, value2)) {
        return false;
    }
    return manager->AdvanceStep();
}

}  // namespace kx
