/*
 * Defines the rows of the tutorial table as plain data nested by ownership. The category owns the
 * tutorials; a tutorial owns its start condition, its start rewards and an ordered list of steps;
 * a step owns its operator, indicator, prefab and focus block rows. Children sit in unique_ptr, so
 * a raw pointer taken from a row lasts no longer than that row. Data takes two paths: the rows
 * stay in the table, while the steps are saved to a file for each tutorial.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/records/TableEnums.h"

namespace kx {

// Used here just by pointer and reference, so including this header does not pull in the table
// tool's writer and sink.
class ITableFileSink;
class TagBinaryWriter;
class TagStringTable;

// The meaning of Value1 to Value4 depends on the type. For IngameStageStart the content check
// reads Value1 as a stage UID.
class KXTutorialStartConditionData : public DataRow {
    KX_TAG_ROW()
public:
    kx::TutorialStartConditionType TutorialStartConditionType = kx::TutorialStartConditionType::OnlyExplain;
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
    uint32_t Value3 = 0;
    uint32_t Value4 = 0;
};

// The content check looks up Value1 as an item UID whatever the reward type is. Value2 is signed,
// unlike the values of the start condition.
class KXTutorialStartRewardData : public DataRow {
    KX_TAG_ROW()
public:
    kx::TutorialStartRewardType TutorialStartRewardType = kx::TutorialStartRewardType::Reward;
    uint32_t Value1 = 0;
    int32_t Value2 = 0;
};

class KXTutorialSequenceOperatorData : public DataRow {
    KX_TAG_ROW()
public:
    bool IsShow = false;
    bool IsTextBox = false;
    kx::TutorialAnchorType TextboxAnchorType = kx::TutorialAnchorType::None;
    // Both collider flags start true while IsShow starts false, so a default row is hidden with
    // its colliders switched on.
    bool IsActiveCollider = true;
    bool IsActiveColliderBG = true;
    std::string Dialog;
    // The content check looks up this UID and does not read Dialog.
    uint32_t DialogUID = 0;
    float LocalPositionX = 0;
    float LocalPositionY = 0;
    kx::TutorialOperatorAppearType AppearType = kx::TutorialOperatorAppearType::None;
    kx::TutorialOperatorDisappearType DisappearType = kx::TutorialOperatorDisappearType::None;
    int32_t BalloonEmptyHeight = 0;
};

class KXTutorialSequenceIndicatorData : public DataRow {
    KX_TAG_ROW()
public:
    bool IsShow = false;
    bool IsHideTexture = false;
    kx::TutorialIndicatorType ShapeType = kx::TutorialIndicatorType::Round;
    float CenterPositionX = 0;
    float CenterPositionY = 0;
    float TargetOffsetPositionX = 0;
    float TargetOffsetPositionY = 0;
    float SizeX = 300;
    float SizeY = 300;
    // Kept apart from SizeX and SizeY, so resizing the shape leaves the collider at 300 x 300
    // until these are changed too.
    float ColliderSizeX = 300;
    float ColliderSizeY = 300;
    std::string TargetName;
    kx::TutorialAnchorType AnchorType = kx::TutorialAnchorType::None;
};

class KXTutorialSequencePrefabData : public DataRow {
    KX_TAG_ROW()
public:
    std::string PrefabPath;
    float LocalPositionX = 0;
    float LocalPositionY = 0;
    float LocalRotationZ = 0;
};

class KXTutorialSequenceTalkerData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t CharacterLinkID = 0;
    std::string Dialog;
    uint32_t DialogUID = 0;
    int32_t AdjustOffsetX = 0;
    kx::TutorialTalkerLocationType LocationType = kx::TutorialTalkerLocationType::Left;
    kx::TutorialEmoticonType EmoticonType = kx::TutorialEmoticonType::None;
    kx::TutorialTalkerAnimationType AnimationType = kx::TutorialTalkerAnimationType::None;
    kx::TutorialTalkerAppearType AppearType = kx::TutorialTalkerAppearType::None;
    kx::TutorialTalkerDisappearType DisappearType = kx::TutorialTalkerDisappearType::None;
    kx::TutorialTalkerFocusType FocusType = kx::TutorialTalkerFocusType::None;
};

class KXTutorialFocusBlockData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
};

class KXTutorialSequenceData : public DataRow {
    KX_TAG_ROW()
public:
    std::string Name;
    // ContentCheck lists the kinds of completion that leave the player nothing but the skip
    // button; consult it before picking one for a step.
    kx::TutorialActionType CompleteType = kx::TutorialActionType::ClickOperator;
    int32_t CompleteValue1 = 0;
    int32_t CompleteValue2 = 0;
    float DelayShowTime = 0;
    float DelayHideTime = 0;
    float ForceShowingTimeSec = 0;
    float TimeScale = 0;
    float RestoreTimeScaleDelayTimeSec = 0;
    // May be null, so test it before use as the content check does.
    std::unique_ptr<KXTutorialSequenceOperatorData> OperatorData;
    std::unique_ptr<KXTutorialSequenceIndicatorData> IndicatorData;
    std::vector<std::unique_ptr<KXTutorialSequencePrefabData>> PrefabDataList;
    bool IsSkipButtonHide = false;
    bool IsBalloonPrefabList = false;
    bool IncHighPanelDepth = false;
    std::vector<std::unique_ptr<KXTutorialFocusBlockData>> FocusBlockList;
};

class KXTutorialData : public DataRow {
    KX_TAG_ROW()
public:
    static constexpr const char* ms_FilePath = "Exteral Resources/Tag/Binary/Tutorial/";
    static constexpr const char* ms_FileName = "Tutorial_";
    // Kept separate because BinaryFilePath returns the path without an extension.
    static constexpr const char* ms_Ext = ".bytes";

    // The file of this tutorial's steps, without its extension.
    static std::string BinaryFilePath(uint32_t uid);
    // Table tool: writes the row with its steps into its own file, then leaves the row without them,
    // so the tutorial table holds only the rows and the game reads the steps when the tutorial runs.
    bool SaveBinaryDataAll(TagBinaryWriter& writer, ITableFileSink& sink);
    // Table tool: removes every step file, so a tutorial taken out of the table leaves none behind.
    static bool DeleteBinaryDataAll(ITableFileSink& sink);

    // The one input of BinaryFilePath, so two tutorials with the same UID would share one step
    // file.
    uint32_t UID = 0;
    std::string Name;
    kx::TutorialCompleteSendType CompleteSendType = kx::TutorialCompleteSendType::Immediate;
    // Null means the tutorial has no start condition row; the content check then skips that part.
    std::unique_ptr<KXTutorialStartConditionData> StartConditionData;
    std::vector<std::unique_ptr<KXTutorialStartRewardData>> StartRewardDataList;
    // Empty once SaveBinaryDataAll has run on the row. Code that needs the steps from the table
    // must come first: the content check run afterwards would report the tutorial as having none.
    std::vector<std::unique_ptr<KXTutorialSequenceData>> SequenceDataList;
};

class KXTutorialCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXTutorialCategory() = default;
    explicit KXTutorialCategory(std::string name) : DataCategory(std::move(name)) {}

    // The row stays owned by Datas; the caller must not delete it or keep the pointer after the
    // row is removed.
    KXTutorialData* GetDataByUID(uint32_t uid) const;
    // Table tool: the step files of every row, written afresh.
    bool SaveBinaryDataAll(ITableFileSink& sink, TagStringTable* strings);

    // Rows are held by pointer, so their addresses stay the same when the vector grows.
    std::vector<std::unique_ptr<KXTutorialData>> Datas;
};

}  // namespace kx
