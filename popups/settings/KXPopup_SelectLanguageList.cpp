/*
 * Lists the offered languages and carries out a switch. OnInitialize creates the items, OnShow
 * refreshes their highlight and places them, and a tap goes through OnSelect to a confirm popup,
 * whose callback starts ChangeLanguage as a routine on the list.
 */
#include "popups/settings/KXPopup_SelectLanguageList.h"

#include <cstdio>

#include "app/core/flow/GameAppUtil.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/CloneMap.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/LanguageFonts.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"
#include "tables/TagDataLoader.h"

namespace kx {
namespace {

constexpr float kRowSpacing = 64.0f;
constexpr float kFirstRowY = 480.0f;

}  // namespace

bool KXPopup_SelectLanguageList::OnInitialize() {
    // Without a grid in the template the items hang directly under the popup.
    engine::Node* grid = m_Grid.Get() != nullptr ? m_Grid.Get() : &GetNode();
    for (int i = 0; i < kOfferedLanguageCount; ++i) {
        KXPopup_SelectLanguageListItem* item = KXPopup_SelectLanguageListItem::Create(grid);
        if (item == nullptr) {
            continue;
        }
        char name[8];
        std::snprintf(name, sizeof(name), "%03d", i);
        item->GetNode().SetName(name);
        // The loop index is the language value, so the offered languages must keep the
        // LanguageType values 0 to 15.
        item->Initialize(static_cast<LanguageType>(i), [this](LanguageType language) { OnSelect(language); });
        items_.emplace_back(item);
    }
    return true;
}

bool KXPopup_SelectLanguageList::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const SelectLanguageListData*>(data) != nullptr;
}

bool KXPopup_SelectLanguageList::OnShow(PopupData&) {
    for (const auto& item : items_) {
        if (item.Get() != nullptr) {
            item->UpdateSelectHighlight(AppEnvironment::GetLanguage());
        }
    }
    Reposition();
    return true;
}

void KXPopup_SelectLanguageList::Reposition() {
    // Rows go down from 480 in steps of 64, so 16 items end at 480 - 15 * 64 = -480; an item that
    // is gone takes no row.
    float y = kFirstRowY;
    for (const auto& item : items_) {
        if (item.Get() != nullptr) {
            item->GetNode().GetTransform().SetLocalPosition({0, y, 0});
            y -= kRowSpacing;
        }
    }
}

void KXPopup_SelectLanguageList::OnSelect(LanguageType language) {
    if (language == AppEnvironment::GetLanguage()) {
        return;
    }
    auto data = std::make_shared<KXPopup_SelectLanguageConfirm::SelectLanguageConfirmData>();
    // The answer may come after the list is destroyed, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<KXPopup_SelectLanguageList> self(this);
    data->SetCallbacks(
        [self, language](PopupData&) {
            if (KXPopup_SelectLanguageList* list = self.Get()) {
                list->StartRoutine(list->ChangeLanguage(language));
            }
        },
        [](PopupData&) {});
    PopupHelper::OpenPopup(data);
}

engine::Routine KXPopup_SelectLanguageList::ChangeLanguage(LanguageType language) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    if (locker != nullptr) {
        locker->NetLock(kChangeLockName, nullptr, 0);
    }
    co_await engine::WaitEndOfFrame{};
    // The language is set before ApplyCurrentLanguage, which takes no language and relies on the
    // current one.
    AppEnvironment::SetLanguage(language);
    co_await engine::WaitEndOfFrame{};
    if (TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance()) {
        if (AppEnvironment::TableLoadType == BuildMode::Release) {
            loader->ReloadBinaryStringTable(language, AppEnvironment::IsEditor(), 0);
        } else {
            loader->ReloadTextStringTable(language, AppEnvironment::IsEditor(), 0);
        }
    }
    co_await engine::WaitEndOfFrame{};
    // The locker is looked up again because it may have gone during the waits. The name must match
    // the one given to NetLock, and the lock is released before the return to the intro so that it
    // is not carried over.
    if ((locker = SingletonHelper<KXInputLocker>::Instance()) != nullptr) {
        locker->NetUnLock(kChangeLockName);
    }
    GameAppUtil::ReturnToIntro();
    LanguageFonts::ApplyCurrentLanguage();
    co_await engine::WaitEndOfFrame{};
}

void KXPopup_SelectLanguageList::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_Grid = map.Remap(m_Grid);
    for (auto& item : items_) {
        item = map.Remap(item);
    }
}

}  // namespace kx
