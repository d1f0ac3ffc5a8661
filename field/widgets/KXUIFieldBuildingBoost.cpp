/*
 * Builds the boost button and keeps its look in step with the saved boost state. Build assembles
 * the parts under an inactive node, so that the code which runs on waking finds its pointers set.
 * While the component is enabled, the Repeat loop keeps calling UpdateUI, which chooses between
 * hidden, ready and cooling down.
 */
#include "field/widgets/KXUIFieldBuildingBoost.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/main/FieldButton.h"
#include "field/widgets/BoostReadyCaption.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ContentsRecords.h"
#include "uikit/text/TranslatedLabel.h"

namespace kx {

namespace {

const engine::ui::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kButtonSize = 100;

// Both groups sit at the same spot under the icon, so UpdateUI must show only one of them at a
// time. The label pointer is handed back only when the caller passes somewhere to put it.
engine::Node* AddLabelGroup(engine::Node& parent, const char* name, engine::ui::UILabel** label) {
    engine::Node* group = parent.CreateChild(name);
    group->GetTransform().SetLocalPosition({0, -60, 0});
    auto* text = group->AddComponent<engine::ui::UILabel>();
    text->SetDimensions(kButtonSize, 30);
    text->SetDepth(2);
    if (label != nullptr) {
        *label = text;
    }
    return group;
}

}  // namespace

KXUIFieldBuildingBoost* KXUIFieldBuildingBoost::Build(engine::Node& parent,
                                                      std::function<void()> onReadyTap) {
    engine::Node* node = parent.CreateChild("BuildingBoost");
    // Built inactive: the component wakes up once its parts exist.
    node->SetActive(false);
    auto* boost = node->AddComponent<KXUIFieldBuildingBoost>();
    boost->m_RootObject = node->CreateChild("Root");
    boost->m_Icon = boost->m_RootObject->AddComponent<engine::ui::UISprite>();
    boost->m_Icon->spriteName = "Field_BtnBuildingBoost";
    boost->m_Icon->SetDimensions(kButtonSize, kButtonSize);
    boost->m_Icon->SetDepth(1);
    FieldButton::Attach(*boost->m_RootObject, kButtonSize, [onReadyTap = std::move(onReadyTap)] {
        // Read at the tap, not at the last refresh: a boost just taken is cooling down already.
        if (LocalUserDataRules::IsBuildingBoostReady() && onReadyTap) {
            onReadyTap();
        }
    });
    engine::ui::UILabel* ready = nullptr;
    boost->m_ReadyGroup = AddLabelGroup(*boost->m_RootObject, "Ready", &ready);
    ready->GetNode().AddComponent<TranslatedLabel>()->m_TextId = kBoostReadyTextId;
    boost->m_TimeGroup = AddLabelGroup(*boost->m_RootObject, "Time", &boost->m_TimeLabel);
    boost->m_RootObject->SetActive(false);
    node->SetActive(true);
    return boost;
}

bool KXUIFieldBuildingBoost::Initialize() {
    m_RootObject->SetActive(false);
    UpdateUI();
    return true;
}

// Without the contents table the start level falls back to 0, so a best clear level of 0 or more
// is enough to offer the button.
bool KXUIFieldBuildingBoost::IsOffered() const {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const int32_t startLevel = contents != nullptr ? contents->BuildingBoostStartClearLevel : 0;
    return UserProgressQuery::GetBestClearLevel() >= startLevel;
}

void KXUIFieldBuildingBoost::OnEnable() {
    // Dropping the previous loop first keeps a single Repeat running, since repeat_ can hold only
    // one handle.
    StopRoutine(repeat_);
    repeat_ = StartRoutine(Repeat());
}

engine::Routine KXUIFieldBuildingBoost::Repeat() {
    while (true) {
        UpdateUI();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void KXUIFieldBuildingBoost::UpdateUI() {
    if (!IsOffered()) {
        // Only the Root child is hidden. The component's own node stays active, so Repeat goes on
        // and the button appears by itself once the level is reached.
        m_RootObject->SetActive(false);
        return;
    }
    m_RootObject->SetActive(true);
    const bool ready = LocalUserDataRules::IsBuildingBoostReady();
    m_ReadyGroup->SetActive(ready);
    m_TimeGroup->SetActive(!ready);
    if (!ready) {
        // The remaining time is a second read after the ready check; FormatDuration clamps a
        // negative rest, so the text does not drop below 00:00.
        m_TimeLabel->SetText(UIDisplayUtil::FormatDuration(LocalUserDataRules::GetBuildingBoostRemainSec()));
    }
    m_Icon->SetColor(ready ? engine::ui::Color::White() : kGrey);
}

}  // namespace kx
