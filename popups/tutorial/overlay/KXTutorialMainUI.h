#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "popups/tutorial/overlay/KXTutorialStageButton.h"
#include "tables/records/TutorialRecords.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"
#include "uikit/tutorial/KXTutorialSeqPrefabObject.h"
#include "uikit/tutorial/KXTutorialStringAnimation.h"

namespace kx {

// The tutorial overlay: dims the screen around a hole (the indicator and the four click blockers around
// it), lifts the step's focus targets above the dimming, shows the operator with its typed dialog or a
// plain text box, the step's extra templates, a full-screen click locker and, after a while, a skip button.
class KXTutorialMainUI : public engine::Cloneable<KXTutorialMainUI> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Tutorial/UITutorialMain";
    static constexpr const char* kOperatorLockName = "TutorialOperator";
    static constexpr float kSkipButtonDelay = 7.0f;
    static constexpr float kOperatorDelay = 1.0f;
    // Panel sorting orders: above every screen and popup, below the global error and the input locker.
    static constexpr int kSortingOrder = 5;
    static constexpr int kFocusSortingOrder = 6;
    static constexpr int kFocusDepthRaise = 90;

    engine::Ref<engine::Node> m_RootObject;
    engine::Ref<engine::Node> m_LockObject;
    engine::Ref<engine::Node> m_PrefabListParent;
    engine::Ref<engine::Node> m_IndicatorObject;
    engine::Ref<engine::Node> m_IndicatorMask;
    engine::Ref<engine::ui::UISprite> m_IndicatorMaskSprite;
    engine::Ref<engine::ui::TweenAlpha> m_twIndicatorLocker;
    // Indexed by TutorialAnchorType.
    std::vector<engine::Ref<engine::Node>> m_IndicatorAnchorContainer;
    engine::Ref<engine::ui::UISprite> m_ColliderLeft;
    engine::Ref<engine::ui::UISprite> m_ColliderTop;
    engine::Ref<engine::ui::UISprite> m_ColliderRight;
    engine::Ref<engine::ui::UISprite> m_ColliderBottom;
    engine::Ref<engine::Node> m_OperatorObject;
    engine::Ref<engine::Node> m_OperatorParent;
    engine::Ref<engine::Node> m_OperatorTextureTransform;
    // Clips "Appear", "Focus", "Loop", "Disappear" and "UnFocus" on the operator's picture.
    engine::Ref<engine::ui::Animation> m_OperatorAnimation;
    engine::Ref<engine::ui::BoxCollider> m_OperatorCollider;
    engine::Ref<engine::ui::BoxCollider> m_OperatorColliderBG;
    engine::Ref<engine::Node> m_OperoatorDialogGroup;
    engine::Ref<KXTutorialOperatorDialogStringAnimation> m_DialogStringAnimation;
    engine::Ref<engine::Node> m_DialogEndAlarmObject;
    engine::Ref<engine::Node> m_TextBoxGroup;
    // Indexed by TutorialAnchorType.
    std::vector<engine::Ref<engine::Node>> m_TextBoxGroupParent;
    engine::Ref<engine::ui::UILabel> m_TextBoxLabel;
    engine::Ref<engine::ui::BoxCollider> m_TextOperatorCollider;
    engine::Ref<engine::ui::BoxCollider> m_TextOperatorColliderBG;
    engine::Ref<engine::Node> m_TutorialSkipBtn;
    // The tutorial stage selection; kept hidden.
    engine::Ref<engine::Node> m_TutorialSelectGroup;
    engine::Ref<engine::Node> m_TutorialSelectGroupRoot;
    std::vector<engine::Ref<KXTutorialStageButton>> m_TutorialStageButtonContainer;

    // A live copy of the template, its locker off; none when the template is missing.
    static KXTutorialMainUI* Create();

    void SetEventHandler(std::function<void()> operatorClick, std::function<void()> skip);
    void ClearEventHandler();
    void SetActive(bool active);
    bool GetActive() const;
    void SetParent(engine::Node& parent);
    void SetActiveLocker(bool active);
    bool IsLockerActive() const;
    void SetActiveTutorialSkipBtn(bool active);
    void SetActiveDialogEndAlarmObject(bool active);
    void SetActiveDialogStringGroup(bool active);
    void SetActiveTutorlaiSelectGroupRoot(bool active);
    // Hides the tutorial stage selection.
    void UpdateTutorialUI();
    void UpdateStageButtonUIAll(uint32_t) {}
    void OnClickGoTutorialStage(KXTutorialStageButton*) {}
    // Indicator, operator and text box off.
    void DeactiveObjectAll();

    bool StartSequence(const KXTutorialSequenceData* step, bool isFirst, bool isLast);
    void EndSequence();
    const KXTutorialSequenceData* CurrentStep() const { return step_; }
    const std::vector<engine::Ref<KXTutorialFocusObject>>& FocusTargets() const { return targets_; }

    void DestroyPrefabObjects();
    void DeactiveIndiatorAndStoryObject();
    void DeactiveIndiatorAndStoryObjectDelayed(float duration);
    // Plays the current step's leave clip (Disappear or UnFocus); false when it has none.
    bool PlayOperatorDisappearAnim();
    // Hides the operator after its leave delay, then calls onEnd.
    void DelayOperatorDisAppear(std::function<void()> onEnd);
    void ClearOperatorDisappearType() { disappearType_ = TutorialOperatorDisappearType::None; }
    // The operator's dialog complete at once.
    void ForceAssignOperatorText();
    // The operator's clip stopped and its picture back at rest.
    void ClearOperatorAnimAll();
    const std::string& LastOperatorClip() const { return lastOperatorClip_; }

    // A tap on the operator or the text box; the back key acts the same.
    void OnClickEnter();
    void ProcessBackButton() { OnClickEnter(); }
    void OnClickSkipTutorial();
    void OnEndDialogAnimation() { SetActiveDialogEndAlarmObject(true); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct SavedPanel {
        engine::Ref<engine::ui::UIPanel> panel;
        int sortingOrder = 0;
        int depth = 0;
        // Added for the lift and removed afterwards.
        bool added = false;
    };

    void CreatePrefabObjects();
    void UpdateOperatorUI(const KXTutorialSequenceOperatorData* data);
    void ShowOperatorDialog();
    void PlayOperatorClip(const std::string& name);
    bool PlaysOperatorDisappear() const;
    void UpdateIndicatorUI(const KXTutorialSequenceIndicatorData* data);
    void PlaceOnTargets();
    void PlaceBlockers();
    void PlayIndicatorLocker(float duration, bool forward);
    void LiftFocusTargets();
    void ReturnIndicatorFocusPanelObject();
    void FinishOperatorClick();
    engine::Routine DelayedOperatorAppear(float seconds);
    engine::Routine DelayedOperatorDisappear(float seconds, std::function<void()> onEnd);
    engine::Routine DelayedIndicatorHide(float seconds);
    void TakeOperatorLock(bool take);

    const KXTutorialSequenceData* step_ = nullptr;
    TutorialOperatorDisappearType disappearType_ = TutorialOperatorDisappearType::None;
    std::string lastOperatorClip_;
    float skipLeft_ = 0;
    bool skipCounting_ = false;
    float forceShowingLeft_ = 0;
    bool operatorLockHeld_ = false;
    std::function<void()> onOperatorClick_;
    std::function<void()> onSkip_;
    std::vector<engine::Ref<KXTutorialFocusObject>> targets_;
    std::vector<SavedPanel> savedPanels_;
    std::vector<engine::Ref<KXTutorialSeqPrefabObject>> prefabs_;
};

}  // namespace kx
