#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/core/ui/KXCommonBG.h"
#include "boardview/views/IIngameMainUI.h"
#include "boardview/views/KXUIBoard.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "ingame/states/IFinishTimeUI.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingameui/main/KXUIMissionIconGroup.h"
#include "ingameui/parts/KXUIActorObjectManager.h"
#include "ingameui/parts/KXUIBlockSelectInfo.h"
#include "ingameui/parts/KXUIIngameFocusBlock.h"
#include "ingameui/parts/KXUIIngameMultiBGPosAdjust.h"
#include "ingameui/parts/KXUIIngameRewardInfo.h"
#include "ingameui/parts/KXUIIngameSkipBtn.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

class BoardCoordMapper;
class IngameInputSelection;
class IngamePlayerManager;
class KXUIActorObject;
class IngameSessionInfo;

struct IngameMainCallbacks {
    std::function<void()> settingChanged;
    std::function<void()> giveUp;
    std::function<void()> restart;
    std::function<void()> option;
    std::function<void()> showBuildingInfo;
};

// The one screen of a stage that is not a popup: the board view, the move counter, the round label,
// the mission icons, the actor and item area, the multi-round backgrounds, the lockers and notices of
// the stage flow, the block-select info, the selected-block highlight, the finish-time skip button and
// the common background behind it all.
// The render manager and the directs reach it through IIngameMainUI, the finish-time state through
// IFinishTimeUI; the scene and the other states call the rest. While the ignore-direct flag is set the
// screen does not change.
class KXUIIngameMain final : public engine::Cloneable<KXUIIngameMain>,
                             public IIngameMainUI,
                             public IIngameStateUI,
                             public IFinishTimeUI {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngameMain";
    static constexpr std::uint32_t kRoundTextId = 652546;
    static constexpr std::uint32_t kRestartTitleTextId = 510722;
    static constexpr std::uint32_t kRestartMessageTextId = 649474;
    static constexpr const char* kShowAnimationClip = "IngameShowAnimation";
    static constexpr const char* kHideAnimationClip = "IngameHideAnimation";

    using TweenList = std::vector<engine::Ref<engine::ui::UITweener>>;

    float m_ResultGameLockerDuration = 1.5f;
    float m_ResultGameRoundClearLockerDuration = 1.5f;
    float m_BlockSelectModeAlphaTweenDuration = 0.12f;
    int m_HighBlockPanelDepth = 90;
    int m_LowBlockPanelDepth = -1;
    engine::Ref<engine::Node> m_UIEffectParent;
    engine::Ref<engine::ui::TweenAlpha> m_NotBGGroupPanelTween;
    std::vector<engine::Ref<engine::Node>> m_TutorialHideGroup;
    engine::Ref<KXUIActorObjectManager> m_UIActorObjectManager;
    engine::Ref<KXUIBlockSelectInfo> m_BlockSelectInfo;
    engine::Ref<KXUIIngameFocusBlock> m_FocusBlock;
    engine::Ref<KXUIBoard> m_UIBoard;
    engine::ui::Color m_DeactiveBGColor = engine::ui::Color::White();
    engine::Ref<engine::Node> m_NotmatchUIGroup;
    engine::Ref<engine::Node> m_NotmatchUIGroup2;
    TweenList m_NotmatchUIGroupTween;
    engine::Ref<engine::Node> m_NotmatchBlockLockerGroup;
    TweenList m_NotMatchBlockLockerTween;
    engine::Ref<engine::Node> m_ResultGameNotMatchBlockLocker;
    engine::Ref<engine::Node> m_ResultGameNotMatchBlockLocker2;
    TweenList m_ResultGameNotMatchBlockLockerTween;
    engine::Ref<engine::Node> m_ResultGameRoundClearLocker;
    TweenList m_ResultGameRoundClearLockerTween;
    engine::Ref<engine::Node> m_MultiRoundBGTop;
    engine::Ref<engine::Node> m_MultiRoundBGBottom;
    engine::Ref<engine::ui::UIPanel> m_MultiRoundBGPanelTop;
    engine::Ref<engine::ui::UIPanel> m_MultiRoundBGPanelBottom;
    engine::Ref<KXUIIngameMultiBGPosAdjust> m_MultiBGPosAdjustTop;
    engine::Ref<KXUIIngameMultiBGPosAdjust> m_MultiBGPosAdjustBottom;
    engine::Ref<engine::ui::UIPanel> m_TopPanel;
    std::vector<engine::Ref<KXCommonBGLoader>> m_CommonBGLoaderList;
    // The backgrounds that fade from the field's colour as the stage opens.
    std::vector<engine::Ref<KXCommonBGLoader>> m_FieldToINgameFadeCommonBGLoaderList;
    engine::Ref<engine::ui::UILabel> m_RoundLabel;
    engine::Ref<engine::ui::UILabel> m_TurnLabel;
    engine::Ref<KXUIMissionIconGroup> m_MissionIconGroup;
    engine::Ref<engine::Node> m_MissionParentTransform;
    engine::Ref<KXUIIngameRewardInfo> m_UIRewardInfo;
    std::vector<engine::Ref<engine::Node>> m_IngameStartAnimTransform;
    engine::Ref<engine::ui::Animation> m_IngameStartAnimation;
    engine::Ref<KXUIIngameSkipBtn> m_FinishTimeSkipBtn;
    // The top bar's buttons, bound to their handlers when the screen wakes: the pause popup, the list
    // of every building, the restart question and the way back to the field.
    engine::Ref<UIButton> m_OptionButton;
    engine::Ref<UIButton> m_BuildingInfoButton;
    engine::Ref<UIButton> m_RestartButton;
    engine::Ref<UIButton> m_GoToFieldButton;

    // The single instance, made from the template when there is none.
    static KXUIIngameMain* Create();
    static KXUIIngameMain* Get();

    void SetParent(engine::Node* parent);
    void SetActive(bool active);
    bool Initialize(IngameMainCallbacks callbacks);
    // Builds the actor panels of the players (none: the panels stay as they were), then resets the screen.
    void Settings(IngameInputSelection* inputSelection, BoardCoordMapper* mapper, BoardModel* board,
                  IngameSessionInfo* session, IngamePlayerManager* players = nullptr);
    void SetBoardInfo(IngameSessionInfo& session, BoardModel& board);
    bool GetIgnoreDirect() const { return ignoreDirect_; }
    void SetIgnoreDirect(bool ignore) { ignoreDirect_ = ignore; }
    void Clear();
    void Release();

    int GetUICellSizeX() const;
    int GetUICellSizeY() const;
    engine::Node* GetBlockNormalDepthParent() const;
    engine::Node* GetEffectParent() const { return m_UIEffectParent.Get(); }
    float GetResultGameLockerDuration() const { return m_ResultGameLockerDuration; }
    float GetResultGameRoundClearLockerDuration() const { return m_ResultGameRoundClearLockerDuration; }
    float GetIngameHideAnimationDuration() const { return ClipLength(kHideAnimationClip); }
    void PlayIngameHideAnimation();
    // The local player's actor panel; none before Settings built one.
    KXUIActorObject* GetUIActorObject() const;
    // World position of that item's icon on the local panel; zero when it shows no such item.
    engine::Vec3 GetItemIconWorldPos(std::uint32_t itemUID) const;
    void SetConsumeIconPanelDepth(bool high);

    // Select info and its panel on, item icons off, backgrounds fading to the inactive colour (at once
    // when immediate); nothing while the mode is on.
    void StartBlockSelectMode(bool immediate);
    // Leaves the mode when it is on.
    void CancelBlockSelectMode();
    // Hides the select info; the mode flag stays.
    void DeActiveBlockSelectMode();
    bool IsBlockSelectMode() const { return blockSelectMode_; }
    // Every common background fades from the colour it shows now.
    void PlayCommonBGColor(const engine::ui::Color& color, float duration);
    void SetCommonBGColor(const engine::ui::Color& color);
    // The first common background's colour; white with alpha 0 without one.
    engine::ui::Color GetCommonBGColor() const;
    // The picture the common background draws, none before its loader has made it.
    const engine::ui::UISprite* GetCommonBGPicture() const;
    // The scene entry from the field: the fading backgrounds go from the loading screen's colour (the
    // field colour of the game settings when it has alpha 0 or less) to the stage's colour.
    void PlayBGFieldToIngameDirect(const engine::ui::Color& loadingColor);
    void SetItemInfo(std::uint32_t itemUID);
    void SetActiveItemCancelBtn(bool show);
    void SetActiveSkillCancelBtn(bool show);
    // Both cancel buttons go to the item's icon; a skill's stay at the origin.
    void SetBlockModeCancelBtnPosition(std::uint32_t skillUID, std::uint32_t itemUID);
    void PlaySelectedBlockDirect(BoardPoint cell);
    void StopSelectedBlockDirect();
    void SetActiveNotMatchUIGroup(bool show);
    void SetActiveNotmatchBlockLockerGroup(bool show);
    void SetActiveResultNotmatchBlockLockerGroup(bool show);
    void SetActiveResultRoundClearLockerGroup(bool show);
    void SetNotBGGroupHide(bool hide) override;
    void ResetNotBGGrouopPanel();
    void SetFinishTimeSkipFunc(std::function<void()> action) { finishTimeSkipFunc_ = std::move(action); }
    // The skip button's handler: the stored skip runs once.
    void OnFinishTimeSkip();
    int GetRewardMaterial() const { return rewardMaterial_; }

    void ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float alpha);
    void HideTutorialFocusLockerAll();
    void UnFocusBlockAll();
    void SetBlockPenelDepth(int depth);
    void SetBlockPenelDepthForFocus(bool high);
    void SetSortingOrder(int order);
    void SetAddHighBlockPanelDepth(int depth);
    void ResetAddHighBlockPanelDepth();
    // Stepped routines the caller starts on this screen: the lockers fade in over the duration, or
    // every locker fades out and the blocks drop back under them.
    engine::Routine DelayTutorialFocusLocker(std::vector<BoardPoint> cells, float duration, float alpha);
    engine::Routine DelayHideTutorialFocusLockerAll(float duration);
    // The lockers around the cells of an item's targets, faded in at the block-select pace (at once
    // when immediate), and faded out again.
    void DelayConsumeFocusBlock(const std::vector<BoardPoint>& cells, bool immediate);
    void DelayConsumeUnFocusBlock();

    // The pause popup, whose restart and give-up are the scene's.
    void ShowOptionUI();
    void PlayIngameBGM();
    void PlayDummyBGM();

    void OnClickOption();
    void OnClickShowBuildingInfo();
    void OnClickChangeIngameSetting();
    void OnClickGoToField();
    // Asks first; yes restarts the stage.
    void OnClickRestartIngame();

    // IIngameMainUI.
    KXUIBoard* GetUIBoard() override { return m_UIBoard.Get(); }
    void PlayIngameShowAnimTransform() override;
    float GetIngameShowAnimationDuration() const override { return ClipLength(kShowAnimationClip); }
    engine::Vec3 GetSkillIconObjectWorldPos() const override { return {}; }
    void UpdateCurrPointLabel() override {}
    void UpdateGradePointUI() override {}
    void UpdateRoundUI() override;
    void MoveMultiLineBG(const BoardModel& board, float duration) override;
    engine::Vec3 GetRewardUIIconWorldPos() const override;
    void AddRewardMaterial(int amount) override;
    engine::Vec3 GetMissionIconGridWorldPos() const override;
    void SetActiveMissionIconAll(bool active) override;
    engine::Vec3 GetMissionIconObjectWorldPos(int index) const override;
    engine::ui::Vec2 GetMissionIconObjectSize(int index) const override;
    void IncMissionIconObjectCount(int index) override;
    void DeactiveMissionIconObjectAll() override;
    void SetActiveMultiLineBGTop(bool active) override;
    void SetActiveMultiLineBGBottom(bool active) override;

    // IIngameStateUI.
    void CloseStageEndPopups() override;
    void SetItemCountByID(std::uint32_t itemUID, std::int32_t totalCount, std::int32_t freeCount) override;
    void UpdateItemButtonActiveAll() override;

    // IFinishTimeUI.
    void SetActiveFinishTimeDirectGroup(bool) override { SetBlockPenelDepth(m_LowBlockPanelDepth); }
    void SettingForRewardUI() override;
    void SetRewardMaterial(std::int32_t amount) override;
    void SetRewardNoDirect(std::int32_t amount) override;
    void SetSkipHandler(std::function<void()> handler) override { SetFinishTimeSkipFunc(std::move(handler)); }
    void SetActiveFinishTimeSkipBtn(bool show) override;
    void PlayFinishTimeSkipButtonDirect() override;
    void DeactivateAllUIEffects() override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ResetScreen(IngameInputSelection* inputSelection, BoardCoordMapper* mapper, BoardModel* board,
                     IngameSessionInfo* session);
    void InitMultiLineBGActive(const IngameSessionInfo& session, const BoardModel& board);
    void InitMissionIcons();
    void RefreshTurnLabel();
    void ResetStartAnimation();
    void ResetRewardInfo();
    void PlayStartAnimation(const char* clip);
    float ClipLength(const char* clip) const;
    float MultiLineBGOffset(const BoardModel& board) const;
    void ResetFinishTimeSkipButton();
    // Shows or hides the nodes; the tweens restart from the beginning when one of them comes into view.
    static void ShowLocker(std::initializer_list<engine::Node*> nodes, bool show, const TweenList& tweens);
    void BindButtons();

    IngameMainCallbacks callbacks_;
    std::function<void()> finishTimeSkipFunc_;
    BoardCoordMapper* mapper_ = nullptr;
    IngameSessionInfo* session_ = nullptr;
    IngameInputSelection* inputSelection_ = nullptr;
    bool ignoreDirect_ = false;
    bool blockSelectMode_ = false;
    bool notBGGroupHidden_ = false;
    int rewardMaterial_ = 0;
    int shownTurns_ = -1;
};

}  // namespace kx
