#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/settings/KXPopup_SelectLanguageListItem.h"

namespace kx {

// Every offered language; choosing another one than the current asks to confirm, then switches the
// language, reloads the texts and starts the game again from the intro.
class KXPopup_SelectLanguageList : public engine::Cloneable<KXPopup_SelectLanguageList, KXPopupObject> {
public:
    class SelectLanguageListData : public PopupData {
    public:
        SelectLanguageListData() : PopupData(PopupKind::SelectLanguageList) {}
    };
    static constexpr const char* kChangeLockName = "_ChangeLanguage";
    // KOR to HI; PHI is not offered.
    static constexpr int kOfferedLanguageCount = 16;

    // Template settings.
    engine::Ref<engine::Node> m_Grid;

    void OnClickClose() { Close(false); }
    const std::vector<engine::Ref<KXPopup_SelectLanguageListItem>>& Items() const { return items_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    void OnSelect(LanguageType language);
    engine::Routine ChangeLanguage(LanguageType language);
    void Reposition();

    std::vector<engine::Ref<KXPopup_SelectLanguageListItem>> items_;
};

}  // namespace kx
