/*
 * Offers a set of skills and records the one tapped. Items for the selectable skills are built
 * once at initialization and reused. Each show activates the items named in the popup data, lays
 * out the grid and then flies an icon to each item as far as the movers last. A pick is written
 * into the shared data object before the popup confirms, so the result is in place when it closes.
 */
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"

#include <algorithm>
#include <string>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "tables/records/SkillRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {
namespace {

// The window fade and the icon flights both use this value, so they last equally long. Without
// loaded settings the built-in default applies.
float CommonMoveDuration() {
    const KXGamePropertyData* settings = SingletonHelper<KXGamePropertyData>::Instance();
    return settings != nullptr ? settings->m_CommonBezierMoveDuration
                               : GamePropertyValues{}.m_CommonBezierMoveDuration;
}

}  // namespace

// The item list and data are left out, so a clone builds its own items in OnInitialize.
KXPopup_SkillSelect::KXPopup_SkillSelect(const KXPopup_SkillSelect& other)
    : Cloneable(other),
      m_twAlpha(other.m_twAlpha),
      m_SkillIconGrid(other.m_SkillIconGrid),
      m_SkillIconMoverContainer(other.m_SkillIconMoverContainer),
      m_CloseButton(other.m_CloseButton) {}

bool KXPopup_SkillSelect::OnInitialize() {
    BindPopupButton(m_CloseButton, "OnClick_Close", [this] { OnClick_Close(); });
    const KXSkillCategory* skills = SingletonHelper<KXSkillCategory>::Instance();
    engine::ui::UIGrid* grid = m_SkillIconGrid.Get();
    for (std::uint32_t uid : GameConstants::SelectableSkillUIDs) {
        const KXSkillData* row = skills != nullptr ? skills->GetDataByUID(uid) : nullptr;
        // A uid without a table row, or a failed creation, adds nothing, so a later candidate with
        // that uid has no item.
        KXUISelectSkillObject* item = row != nullptr ? KXUISelectSkillObject::Create() : nullptr;
        if (item == nullptr) {
            continue;
        }
        // The callback holds a bare pointer to the popup, so an item must not report a tap after
        // the popup is gone.
        item->Set(*row, [this](std::uint32_t picked) { OnSelectSkill(picked); });
        item->GetNode().SetName(kItemNameFormat + std::to_string(skillObjects_.size()));
        item->SetParent(grid != nullptr ? &grid->GetTransform() : &GetTransform());
        skillObjects_.emplace_back(item);
        if (row->UID == GameConstants::FocusSkillUID) {
            item->AddTutorialFocusComponent(GameConstants::TutorialSkillFocusName);
        }
    }
    return true;
}

bool KXPopup_SkillSelect::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const SkillSelectData*>(data) != nullptr;
}

bool KXPopup_SkillSelect::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<SkillSelectData>(GetPopupData());
    UpdateUIAll();
    return true;
}

void KXPopup_SkillSelect::UpdateUIAll() {
    // The order matters. Movers left from an earlier show are hidden first, and the grid must be
    // laid out before MoveSkillIcon reads the icon positions as flight targets.
    HideIconMovers();
    ShowCandidateSkills();
    MoveSkillIcon();
}

void KXPopup_SkillSelect::HideIconMovers() {
    for (const auto& mover : m_SkillIconMoverContainer) {
        if (KXUISelectSkillIconMover* icon = mover.Get()) {
            icon->SetActive(false);
        }
    }
}

bool KXPopup_SkillSelect::IsCandidate(std::uint32_t uid) const {
    // Without data no uid is a candidate, so all items are hidden.
    return data_ && std::find(data_->candidateSkillUids.begin(), data_->candidateSkillUids.end(), uid) !=
                        data_->candidateSkillUids.end();
}

void KXPopup_SkillSelect::ShowCandidateSkills() {
    if (engine::ui::TweenAlpha* fade = m_twAlpha.Get()) {
        fade->duration = CommonMoveDuration();
        // Playing, resetting and playing again starts the fade from its beginning even if an
        // earlier show has already run it to the end.
        fade->PlayForward();
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    for (const auto& ref : skillObjects_) {
        if (KXUISelectSkillObject* item = ref.Get()) {
            item->SetActive(IsCandidate(item->SkillDataID()));
            item->UpdateLabel();
        }
    }
    if (engine::ui::UIGrid* grid = m_SkillIconGrid.Get()) {
        // Runs after the activation above, so the layout is made for this show's candidates.
        grid->Reposition();
    }
}

void KXPopup_SkillSelect::MoveSkillIcon() {
    if (!data_) {
        return;
    }
    const float duration = CommonMoveDuration();
    for (int i = 0; i < static_cast<int>(data_->candidateSkillUids.size()); ++i) {
        KXUISelectSkillIconMover* mover = GetIconMover(i);
        // Candidate i uses mover i, and the first missing or empty mover ends the loop. With 3
        // movers and 5 candidates, 0 to 2 fly, while 3 and 4 keep the visible items they got in
        // ShowCandidateSkills.
        if (mover == nullptr) {
            break;
        }
        KXUISelectSkillObject* item = FindSkillObject(data_->candidateSkillUids[static_cast<std::size_t>(i)]);
        if (item == nullptr) {
            // A candidate without an item has nothing to fly to.
            continue;
        }
        // Hidden only after the grid was laid out, so its place stays reserved until the flying
        // icon arrives and the callback shows it again.
        item->SetActive(false);
        mover->SetActive(true);
        mover->ResetPosition();
        // The callback keeps a reference instead of a raw pointer, so an item destroyed during the
        // flight is skipped on arrival.
        engine::Ref<KXUISelectSkillObject> target(item);
        mover->StartDirect(item->AtlasName(), item->SpriteName(), duration, data_->startWorldPosition,
                           item->GetIconWorldPos(), i % 2 == 1, [target] {
                               if (KXUISelectSkillObject* arrived = target.Get()) {
                                   arrived->SetActive(true);
                                   arrived->ResetTween();
                               }
                           });
    }
}

KXUISelectSkillIconMover* KXPopup_SkillSelect::GetIconMover(int index) const {
    // An index outside the container gives null, which MoveSkillIcon takes as the end of the
    // movers.
    if (index < 0 || index >= static_cast<int>(m_SkillIconMoverContainer.size())) {
        return nullptr;
    }
    return m_SkillIconMoverContainer[static_cast<std::size_t>(index)].Get();
}

KXUISelectSkillObject* KXPopup_SkillSelect::FindSkillObject(std::uint32_t uid) const {
    for (const auto& ref : skillObjects_) {
        KXUISelectSkillObject* item = ref.Get();
        if (item != nullptr && item->SkillDataID() == uid) {
            return item;
        }
    }
    return nullptr;
}

void KXPopup_SkillSelect::OnSelectSkill(std::uint32_t uid) {
    if (data_) {
        // The result is stored before Confirm. If no item matches the uid, the target position
        // keeps its earlier value.
        data_->selectedSkillUid = uid;
        if (KXUISelectSkillObject* item = FindSkillObject(uid)) {
            data_->targetWorldPosition = item->GetTransform().GetPosition();
        }
    }
    Confirm();
}

void KXPopup_SkillSelect::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_twAlpha = map.Remap(m_twAlpha);
    m_SkillIconGrid = map.Remap(m_SkillIconGrid);
    // Each entry of the mover list needs remapping, or a clone would move its template's icons.
    RemapAll(m_SkillIconMoverContainer, map);
    m_CloseButton = map.Remap(m_CloseButton);
}

}  // namespace kx
