#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The terms of service and the collection of personal information: both ticks must be set before
// play. It answers by its confirm callback only, 3.1 s after the second tick.
class KXPopup_Terms : public engine::Cloneable<KXPopup_Terms, KXPopupObject> {
public:
    class TermsData : public PopupData {
    public:
        TermsData() : PopupData(PopupKind::Terms) {}
    };

    static constexpr const char* kTermsTextName = "Terms_service";
    static constexpr const char* kInfoCollectTextName = "Terms_InfoGather";
    // The texts are Korean whatever the game language.
    static constexpr const char* kTextFolder = "KOR";
    static constexpr float kConfirmDelaySeconds = 3.1f;

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_TermsLabel;
    engine::Ref<engine::ui::UISprite> m_TermsCheckSprite;
    engine::Ref<engine::ui::UILabel> m_InfoCollectLabel;
    engine::Ref<engine::ui::UISprite> m_InfoCollectCheckSprite;
    engine::Ref<engine::Node> m_LockerGroup;
    engine::Ref<engine::Node> m_OffsetTransform;
    std::vector<engine::Ref<engine::ui::UIScrollView>> m_PanelList;
    engine::Ref<UIButton> m_TermsButton;
    engine::Ref<UIButton> m_InfoCollectButton;

    KXPopup_Terms() = default;
    KXPopup_Terms(const KXPopup_Terms& other);

    void OnClickTerms();
    void OnClickPersonalInfoCollect();
    bool IsTermsAgreed() const { return termsAgreed_; }
    bool IsInfoCollectAgreed() const { return infoCollectAgreed_; }
    // "Terms/KOR/<name>"; "empty" when the text asset is missing.
    static std::string LoadTermsText(const std::string& name);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override;

private:
    void RefreshTicks();
    void TestCompletion();
    engine::Routine ConfirmLater();

    std::shared_ptr<TermsData> data_;
    bool termsAgreed_ = false;
    bool infoCollectAgreed_ = false;
};

}  // namespace kx
