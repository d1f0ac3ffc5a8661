/*
 * Declares one screen object that outlives its views: callers talk to the screen, and it forwards
 * to whichever view view_ refers to. Create has to succeed before Get returns a screen, and
 * SetLoadingType has to find a usable prefab before there is a view to animate or fill.
 */
#pragma once

#include <string>

#include "app/core/input/InputEventHandler.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/loading/KXUILoadingObject.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// The process-wide loading screen: a pre-loading group, a runtime-loading group and one exchangeable
// view chosen by the loading type. While it is shown it consumes the back key.
class KXUILoading : public engine::Cloneable<KXUILoading>, public ILoadingScreen, public InputEventHandler {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Loading/UILoading";
    static constexpr const char* LogoViewPath = "Prefab/UI/Loading/Intro/LogoLoadingObject";

    // The template builder fills these four in. They may be null, and the methods that use them
    // check first.
    engine::Ref<engine::ui::UIWidget> m_WidgetAlpha;
    engine::Ref<engine::Node> m_LoadingObjectParent;
    engine::Ref<engine::Node> m_PreLoadingGroup;
    engine::Ref<engine::Node> m_RuntimeLoadingGruop;

    KXUILoading() = default;
    // The view and the instance slot are run-time state.
    KXUILoading(const KXUILoading& other);
    ~KXUILoading() override;

    static KXUILoading* Create();
    static KXUILoading* Get();

    void SetActive(bool active);
    bool IsActive() const;
    void SetPreLoadingActive(bool active);
    void SetRuntimeLoadingActive(bool active);
    void ResetWidgetAlpha();

    void SetLoadingType(LoadingType type) override;
    LoadingType GetLoadingType() const { return type_; }
    // Null before the first view is built and after a build that failed.
    KXUILoadingObject* GetView() const { return view_.Get(); }
    bool PlayShowAnimation();
    bool PlayHideAnimation();
    float GetShowAnimationDuration() const;
    float GetHideAnimationDuration() const;
    void SetLoadingProgress(float value);
    void ShowLoadingProgress();
    void HideLoadingProgress();
    engine::ui::Color GetBGTextureColor() const override;
    void SetBGTextureColor(const engine::ui::Color& color) override;
    void PlayBGTextureColorEx(const engine::ui::Color& from, const engine::ui::Color& to,
                              float seconds) override;

    void ShowSimulatedView(const engine::Node& view) override;

    bool OnInputEvent(InputEventKind kind) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static void RegisterTemplates();

private:
    void BuildLoadingView(const engine::Node* prototype);
    void DestroyLoadingView();

    static inline engine::Ref<KXUILoading> instance_;
    // Starts as None, so a first request for another type gets past the same-type shortcut in
    // SetLoadingType.
    LoadingType type_ = LoadingType::None;
    engine::Ref<KXUILoadingObject> view_;
    // Set by Create and not copied; the destructor needs it when instance_ already reads empty.
    bool createdByCreate_ = false;
};

}  // namespace kx
