/*
 * Common ground for the in-game popup tests: registers the popup templates, publishes a settings
 * object with known flight values, and gives helpers to find buttons, read labels and ask whether
 * a popup is shown. Derived fixtures call its SetUp first and its TearDown last, so their own
 * singletons live inside its span. Callbacks under test write their names to the shared log, which
 * the tests compare as a whole.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/GameConstants.h"
#include "engine/ui/AnimationCurve.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/popups/templates/IngamePopupTemplates.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::testing {

// The popup fixture with the in-game popup templates, a skill table of its own and flights of 0.5 s
// along a straight time curve at full scale, bowing 100 units sideways.
class IngamePopupFixture : public PopupFixture {
protected:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kCurveFactor = 100;

    void SetUp() override {
        PopupFixture::SetUp();
        IngamePopupTemplates::RegisterAll();
        // The selectable skills are global state that a test may replace, so they are saved here
        // and put back in TearDown.
        savedSelectable_ = GameConstants::SelectableSkillUIDs;
        settings.m_CommonBezierMoveDuration = kFlightSeconds;
        settings.m_CommonBezierMoveCurveFactor = kCurveFactor;
        settings.m_CommonBezierMoveTimeAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
        settings.m_CommonBezierMoveScaleAnim = engine::ui::AnimationCurve::Linear(0, 1, 1, 1);
        // The address of a member is registered, so it must be cleared before the fixture is
        // destroyed.
        SingletonHelper<KXGamePropertyData>::SetInstance(&settings);
    }
    void TearDown() override {
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        GameConstants::SelectableSkillUIDs = savedSelectable_;
        PopupFixture::TearDown();
    }

    // Gives null both for a popup that does not exist and for one that exists but is hidden, so a
    // false result covers either.
    KXPopupObject* Shown(PopupKind kind) const {
        KXPopupObject* popup = manager->GetPopup(kind);
        return popup != nullptr && popup->IsShow() ? popup : nullptr;
    }
    engine::Node* Button(PopupKind kind, const std::string& name) const {
        return Find(manager->GetPopup(kind), "Window/Buttons/" + name);
    }
    // A missing node or label reads as "(none)", which turns a wrong path into a readable mismatch
    // instead of a null access.
    std::string LabelText(engine::Node* node) const {
        auto* label = node != nullptr ? node->GetComponent<engine::ui::UILabel>() : nullptr;
        return label != nullptr ? label->GetText() : "(none)";
    }

    test::ItemTableFixture items;
    KXGamePropertyData settings;
    std::vector<std::string> log;

private:
    std::vector<std::uint32_t> savedSelectable_;
};

}  // namespace kx::testing
