/*
 * Holds the tuning values of the board and its presentation as one plain struct with defaults in
 * place. KXGamePropertyData derives from it, so assigning this base part copies the whole set and
 * a member added here is copied without further code. Values settle in steps: the defaults below
 * apply first, then the template overwrites a few, and InitDebugInfo resets the debug members it
 * names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Color.h"
#include "tables/settings/StartMode.h"

namespace kx {

// The values of the game settings record with the record's own defaults, in declaration order. A curve
// without keys is one the record leaves unset; fonts are font resource paths.
struct GamePropertyValues {
    // Distances in the tuning (and in skill scripts) are measured in the units of a UI whose reference
    // height spans two units; our world positions are UI units of the 720 x 1280 reference, so one tuning
    // unit is half its height.
    static constexpr float kWorldUnitsPerTuningUnit = 640.0f;

    // The curve through (0, 0) and (1, 1) that most flights default to.
    static engine::ui::AnimationCurve LinearZeroToOne();

    // Debug and test switches.
    bool m_DebugDisableSound = false;
    // The switches of this group start false, so a fresh record has them off. InitDebugInfo lists
    // its members by name, so a new switch that it should reset needs a line there as well.
    bool m_DebugDisableEffect = false;
    bool m_DebugDisableDestroyEffect = false;
    bool m_DebugShowFulldownNumber = false;
    bool m_DebugProfilerMode = false;
    bool m_DebugUIDeepLogMode = false;
    bool m_RenderBlockFullStepDownDebugMode = false;
    bool m_RenderBlockFullStepDownDebugModeUseOriginalTurn = false;
    bool m_DebugUseCheatKeyDestroyBlock = false;
    bool m_DebugShowSoundLog = false;
    // InitDebugInfo puts this back to 0, so a seed stored in the template does not outlast that
    // call.
    int32_t m_LevelTestPlayerAIRandomSeed = 0;
    int32_t m_LevelTestUseSkillMaxCount = 0;
    // None stands for a fresh start, and InitDebugInfo returns to it, whatever the template
    // stored.
    StartMode m_TestExecuteCommandProcessorType = StartMode::None;
    // Empty in a fresh record; InitDebugInfo fills it with TestAccountText rather than clearing
    // it.
    std::string m_TestAccountID;
    bool m_ShowLevelTestLog = false;
    bool m_ShowFulldownLog = false;

    // Limits and tool counts.
    int32_t m_LevelTestCount = 300;
    int32_t m_MaxNextDungeonRetTryCount = 50;
    int32_t m_MaxShuffleLoopCount = 200;
    int32_t m_MaxShuffleLoopCountForSettingBoard = 500;
    int32_t m_MaxRefulldownCheckCount = 50;
    int32_t m_TestVezidErereBestScore = 100;

    // Reward pieces.
    int32_t m_GimmickGoldAmount = 10;
    int32_t m_IncGoldDirectMinCount = 5;
    // Pairs with the minimum above, 5 to 20 by default. Change the two together so that the
    // minimum stays the smaller one.
    int32_t m_IncGoldDirectMaxCount = 20;
    int32_t m_IncGoldDirectAddGoldAmount = 10000;

    // Play rules.
    std::vector<int32_t> m_BlockPointList;
    int32_t m_SkillSelectShowCount = 2;
    int32_t m_NotShowPrevUseSkillCount = 2;

    // Block fall, swap and shuffle presentation.
    float m_BlockTurnEndEmotionRenderDelayTime = 0.1f;
    float m_BlockFulldownstepFreezeTime = 0.2f;
    float m_BlockFulldownstepEndFreezeTime = 0.2f;
    float m_BlockSwapSuccessEndFreezeTime = 0.2f;
    float m_BlockFulldownstepBounceTotalTime = 1.0f;
    float m_BlockFulldownstepBounceTotalHeight = 10.0f;
    // This member and the other curves set this way are each initialised by their own call, so
    // assigning a new curve to one leaves the others as they are.
    engine::ui::AnimationCurve m_BlockFulldownstepBounceHeightAnim = LinearZeroToOne();
    float m_BlockFulldownAlphaDuration = 0.2f;
    engine::ui::AnimationCurve m_BlockFulldownAlphaCurve = LinearZeroToOne();
    // Extra time scale gained per fall in the turn. GetBlockFulldownstepAddTimeScalePerFulldown
    // multiplies it by the number of falls and then applies the cap below.
    float m_BlockFulldownstepAddTimeScalePerFulldown = 0.01f;
    // With the default step of 0.01 the cap is reached at 30 falls, since 30 * 0.01 = 0.3.
    // Doubling the step without touching the cap reaches the same limit at 15 falls and makes
    // later falls no faster.
    float m_BlockFulldownstepMaxAddTimeScalePerFulldown = 0.3f;
    float m_BlockFulldownstepGravity = 1.0f;
    float m_BlockFulldownstepMoveSecondPerTurn = 0.16f;
    float m_BlockFulldownstepDiagonalPow = 1.6f;
    float m_BlockFulldownStraightPowFactor = 1.9f;
    float m_BlockShuffleDirectDelayTime = 1.0f;
    float m_BlockSwapMoveTime = 0.2f;
    float m_BlockSwapFailedMoveTime = 0.3f;
    float m_BlockSwapReserveMoveTime = 0.1f;
    float m_BlockSwapReserveMoveFactor = 10.0f;
    float m_BlockSwapFailedMoveFactor = 78.0f;
    float m_BlockShuffleMoveToCenterTime = 0.33f;
    float m_BlockShuffleMoveToDestTime = 1.33f;
    float m_BlockShuffleMoveToDestDelayTime = 0.1f;
    float m_BlockShuffleMoveInterval = 0.1f;
    float m_BlockShuffleMoveIntervalWeight = 0.02f;
    float m_BlockShuffleMoveIntervalMaxWeight = 0.02f;
    float m_BlockSwapMoveMaxScale = 1.3f;
    float m_FullstepdownPipeSrcStartTurnInterval = 0.0f;
    float m_FullstepdownPipeDestStartTurnInterval = 0.0f;
    float m_FullstepdownPipeScale = 0.6f;
    engine::ui::AnimationCurve m_BlockShuffleMoveAnim = LinearZeroToOne();

    // Moving walks and fall arrows.
    engine::ui::AnimationCurve m_BlockMovingWalkScaleAnimCurveOutside = LinearZeroToOne();
    float m_BlockMovingwalkWaitTime = 0.3f;
    float m_BlockMovingwalkMoveSecondPerTurn = 0.25f;
    float m_BlockMovingwalkEndDelayTime = 0.1f;
    float m_BlockMovingwalkPipeScaleDuration = 0.04f;
    int32_t m_FullstepdownArrowFps = 30;
    float m_FullstepdownArrowAlphaInterval = 0.1f;
    float m_FullstepdownArrowAlphaDuration = 2.0f;
    engine::ui::AnimationCurve m_FullstepdownArrowAlphaAnim = LinearZeroToOne();

    // Stage flow and block idle timing.
    float m_FindPossibleSwapBlockCheckTime = 2.0f;
    float m_FindPossibleSwapBlockCheckTimeInterval = 0.2f;
    float m_NextRoundMoveDurationMinTime = 0.8f;
    float m_NextRoundMoveDurationPerMoveY = 0.07f;
    engine::ui::AnimationCurve m_NextRoundCurve = LinearZeroToOne();
    float m_DelayFinishTimeDirectTime = 1.2f;
    float m_DelayFinishTimeShowSkipTime = 3.0f;
    float m_FinishTimeDirectTimeIntervalPerBlock = 0.2f;
    float m_DelayGameWinTime = 0.4f;
    float m_SpecialBlockMergeSwapTime = 0.2f;
    float m_BlockIdleAnimationStartTime = 2.0f;
    float m_BlockEmotionAnimationStartTimeMin = 2.0f;
    // Upper end of the pair with the member above, 2 to 6 by default. Keep it at or above the
    // minimum when tuning either one.
    float m_BlockEmotionAnimationStartTimeMax = 6.0f;

    // Flying effects, special block making and block tweens.
    engine::ui::AnimationCurve m_DamageFactorIncDirectScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_DamageFactorIncDirectMoveAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_DamageFactorIncDirectAlphaAnim = LinearZeroToOne();
    float m_DamageFactorIncDirectDuration = 0.4f;
    float m_DamageFactorIncDirectCurveFactor = 0.4f;
    float m_DamageFactorIncDirectBezierFactor1 = 0.1f;
    // The two Bezier factors start with the same values as those of the gold flight, 0.1 and 0.6,
    // but are separate members, so tuning one flight leaves the other alone.
    float m_DamageFactorIncDirectBezierFactor2 = 0.6f;
    engine::ui::AnimationCurve m_SelectSkillDirectScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_SelectSkillDirectMoveAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_SelectSkillDirectAlphaAnim = LinearZeroToOne();
    float m_SelectSkillDirectDuration = 0.4f;
    float m_SelectSkillDirectCurveFactor = 0.4f;
    engine::ui::AnimationCurve m_MoveBuildingIncDirectScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_MoveBuildingIncDirectMoveAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_MoveBuildingIncDirectAlphaAnim = LinearZeroToOne();
    float m_MoveBuildingIncDirectDuration = 0.4f;
    float m_MoveBuildingIncDirectCurveFactor = 0.4f;
    float m_MakeSpecialBlockStartDelayTime = 0.2f;
    float m_MakeSpecialBlockMoveTime = 0.2f;
    float m_MakeSpecialBlockMoveSpriteBlockAlpha = 0.3f;
    float m_MakeSpecialBlockNextMakeTime = 0.5f;
    engine::ui::AnimationCurve m_BlockVirtualEffectAnimation = LinearZeroToOne();
    engine::ui::AnimationCurve m_BlockVirtualScaleEffectAnimation = LinearZeroToOne();

    // Backgrounds.
    engine::ui::Color m_CellBGColor = engine::ui::Color::White();
    // Components are floats on a scale of 0 to 1, not bytes of 0 to 255.
    engine::ui::Color m_FieldBGColor{0.55f, 0.8f, 0.5f, 1.0f};
    float m_FieldBuildingMakeScale = 1.24f;
    float m_BGDirectDuration = 2.0f;
    float m_BGDirectDurationForIntro = 2.0f;
    engine::ui::Color m_IngameBGColor = engine::ui::Color::White();

    // Stage start and skill icon flights.
    float m_StartStageMissionMoveCurveFactor = 1.0f;
    engine::ui::AnimationCurve m_StartStageMissionMoveTimeAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_StartStageMissionScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_StartStageMissionScaleAlphaAnim = LinearZeroToOne();
    // This curve and the two below start without keys. GamePropertyDataTemplate::Build fills them,
    // so a record made without the template has no usable curve here.
    engine::ui::AnimationCurve m_CommonBezierMoveTimeAnim;
    engine::ui::AnimationCurve m_CommonBezierMoveScaleAnim;
    engine::ui::AnimationCurve m_CommonBezierRotationAnim;
    float m_CommonBezierMoveCurveFactor = 0.0f;
    // Stays 0 until the template sets 0.4. Code that divides elapsed time by this duration needs a
    // record built from the template, or it would divide by zero.
    float m_CommonBezierMoveDuration = 0.0f;

    // Reward flights, gimmick changes and gold pieces.
    float m_IngameMakeGoldRewardCurveFactor = 1.0f;
    // Read as a distance in tuning units, 1.5 is 1.5 * 640 = 960 world units.
    float m_IngameMakeGoldRewardMoveStandardDistance = 1.5f;
    float m_IngameMakeGoldRewardMoveDirectionTime = 0.4f;
    float m_IngameMakeGoldRewardMoveMinSec = 0.5f;
    engine::ui::AnimationCurve m_IngameMakeGoldRewardMoveTimeAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_IngameMakeGoldRewardMoveScaleTimeAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_IngameMakeGoldRewardMoveAlphaTimeAnim = LinearZeroToOne();
    float m_GimmickChangeBlockTypeChangeStartDelay = 0.2f;
    float m_GimmickChangeBlockTypeDuration = 1.0f;
    float m_GimmickChangeBlockTypeDurationDelay = 0.6f;
    engine::ui::AnimationCurve m_GimmickCommonMoveTimeAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_GimmickCommonScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_GimmickCommonAlphaAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_GoldIncDirectScaleAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_GoldIncDirectMoveAnim = LinearZeroToOne();
    engine::ui::AnimationCurve m_GoldIncDirectAlphaAnim = LinearZeroToOne();
    // Read as distances in tuning units, this value and the two below are 0.4 * 640 = 256 world
    // units each.
    float m_GoldIncStartLocalBoundWidth = 0.4f;
    float m_GoldIncStartLocalBoundHeight = 0.4f;
    float m_GoldIncStartLocalBoundOffsetHeight = 0.4f;
    float m_GoldIncDirectInterval = 0.05f;
    float m_GoldIncDirectDuration = 0.4f;
    float m_GoldIncDirectMiddleDuration = 0.4f;
    float m_GoldIncDirectMoveToEndWaitDelay = 0.2f;
    float m_GoldIncDirectCurveFactor = 0.4f;
    float m_GoldIncDirectBezierFactor1 = 0.1f;
    float m_GoldIncDirectBezierFactor2 = 0.6f;

    // Sound and fonts.
    float m_SoundNextPlayDelayTime = 0.12f;
    // Starts empty, and the template adds nothing to it.
    std::vector<std::string> m_FontCacheContainer;
};

}  // namespace kx
