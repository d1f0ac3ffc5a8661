/*
 * Maps each popup kind to a template path and makes live popups from those templates. Initialize
 * must fill the path map first; until then every kind resolves to an empty path and CreatePopup
 * gives null. Each creation step can fail, and failure reaches the caller as a null popup.
 */
#include "popups/core/framework/PopupTemplateTable.h"

#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {
namespace {

struct TemplateRow {
    PopupKind kind;
    const char* name;
};

constexpr const char* kFolder = "Prefab/UI/Popup/";

// Every kind but None and MaxCount; SkillSelect and GDPR are the two whose template name differs.
constexpr TemplateRow kRows[] = {
    {PopupKind::Achievement, "UIPopup_Achievement"},
    {PopupKind::AdsBuyInduce, "UIPopup_AdsBuyInduce"},
    {PopupKind::AppEvaluateRequest, "UIPopup_AppEvaluateRequest"},
    {PopupKind::BuildingBoost, "UIPopup_BuildingBoost"},
    {PopupKind::CashShopGetResult, "UIPopup_CashShopGetResult"},
    {PopupKind::Cheat, "UIPopup_Cheat"},
    {PopupKind::Common, "UIPopup_Common"},
    {PopupKind::CommonAutoHide, "UIPopup_CommonAutoHide"},
    {PopupKind::DailyReward, "UIPopup_DailyReward"},
    {PopupKind::Error, "UIPopup_Error"},
    {PopupKind::FreeBuildingMakeCountUpgrade, "UIPopup_FreeBuildingMakeCountUpgrade"},
    {PopupKind::GDPR, "UIPopup_EUGDPR"},
    {PopupKind::GoldBoost, "UIPopup_GoldBoost"},
    {PopupKind::InAppShop, "UIPopup_InAppShop"},
    {PopupKind::IngameBuildingAllInfo, "UIPopup_IngameBuildingAllInfo"},
    {PopupKind::IngameBuildingBalloon, "UIPopup_IngameBuildingBalloon"},
    {PopupKind::ItemGetResult, "UIPopup_ItemGetResult"},
    {PopupKind::ItemListGetResult, "UIPopup_ItemListGetResult"},
    {PopupKind::LevelResult, "UIPopup_LevelResult"},
    {PopupKind::MakeNewBuilding, "UIPopup_MakeNewBuilding"},
    {PopupKind::MaterialBoost, "UIPopup_MaterialBoost"},
    {PopupKind::UseGoldBoxQuestion, "UIPopup_UseGoldBoxQuestion"},
    {PopupKind::SelectLanguageConfirm, "UIPopup_SelectLanguageConfirm"},
    {PopupKind::SelectLanguageList, "UIPopup_SelectLanguageList"},
    {PopupKind::Setting, "UIPopup_Setting"},
    {PopupKind::SkillSelect, "UIPopup_SelectSkill"},
    {PopupKind::IngamePause, "UIPopup_IngamePause"},
    {PopupKind::IngameSkillExplain, "UIPopup_IngameSkillExplain"},
    {PopupKind::Terms, "UIPopup_Terms"},
};

}  // namespace

bool PopupTemplateTable::Initialize() {
    paths_.clear();
    // Joins folder and name, so SkillSelect becomes "Prefab/UI/Popup/UIPopup_SelectSkill". The map
    // is cleared beforehand, so a repeated call rebuilds the same table.
    for (const TemplateRow& row : kRows) {
        paths_[row.kind] = std::string(kFolder) + row.name;
    }
    return true;
}

std::string PopupTemplateTable::GetPath(PopupKind kind) const {
    auto found = paths_.find(kind);
    return found == paths_.end() ? std::string() : found->second;
}

// The empty path doubles as the "no such kind" mark, so None and MaxCount stop here and no
// resource load is tried for them.
KXPopupObject* PopupTemplateTable::CreatePopup(PopupKind kind) const {
    const std::string path = GetPath(kind);
    return path.empty() ? nullptr : InstantiateTemplate(path);
}

// The loaded node is a const prototype and is only read; the popup returned belongs to a separate
// copy. The copy is neither placed under a parent nor initialised here, which is left to the
// caller.
KXPopupObject* PopupTemplateTable::InstantiateTemplate(std::string_view path) {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(path);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* copy = NodeUtil::Instantiate(prototype);
    if (copy == nullptr) {
        return nullptr;
    }
    // The copy takes exactly the prototype's name, whatever name Instantiate left on it.
    copy->SetName(prototype->GetName());
    auto* popup = copy->GetComponent<KXPopupObject>();
    if (popup == nullptr) {
        // A template without a popup must not stay behind in the scene.
        NodeUtil::DestroyNow(copy);
    }
    // Still null when the component was missing, so the caller never receives a popup from the
    // destroyed copy.
    return popup;
}

}  // namespace kx
