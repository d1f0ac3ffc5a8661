/*
 * Runs the single loading screen and passes progress, clip and background colour calls on to the
 * view it currently holds. Create fills the static slot and makes the screen the current
 * ILoadingScreen; SetLoadingType then picks a prefab and swaps the view through BuildLoadingView.
 * With no view in place, the forwarding calls do nothing or return false, zero or a transparent
 * colour. Enabling and disabling the screen adds it to and removes it from the input handlers, so
 * its visibility also decides whether it takes the back key.
 */
#include "app/loading/KXUILoading.h"

#include "app/core/input/KXInputHelper.h"
#include "engine/CloneMap.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/TemplateRegistry.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/LoadingRecords.h"

namespace kx {

// A copy takes the four references but starts with no view, type None and createdByCreate_ false.
// Destroying a copy that Create did not adopt therefore leaves the slot of the created screen
// alone.
KXUILoading::KXUILoading(const KXUILoading& other)
    : Cloneable(other),
      m_WidgetAlpha(other.m_WidgetAlpha),
      m_LoadingObjectParent(other.m_LoadingObjectParent),
      m_PreLoadingGroup(other.m_PreLoadingGroup),
      m_RuntimeLoadingGruop(other.m_RuntimeLoadingGruop) {}

KXUILoading::~KXUILoading() {
    // The second test covers a slot that already reads empty while the created screen is being
    // destroyed; createdByCreate_ then tells it from other copies, so the current loading screen
    // is still cleared.
    if (instance_.Get() == this || (!instance_ && createdByCreate_)) {
        instance_.Reset();
        ILoadingScreen::SetCurrent(nullptr);
    }
    // OnEnable gave the helper a bare pointer, so it has to be taken back here even if OnDisable
    // did not run first.
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

KXUILoading* KXUILoading::Create() {
    engine::Node* node = NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
    KXUILoading* screen = node != nullptr ? node->GetComponent<KXUILoading>() : nullptr;
    if (screen == nullptr) {
        return nullptr;
    }
    // Slot and current screen change only once the component is found, so a failed load leaves
    // both as they were.
    instance_ = engine::Ref<KXUILoading>(screen);
    ILoadingScreen::SetCurrent(screen);
    screen->createdByCreate_ = true;
    return screen;
}

KXUILoading* KXUILoading::Get() {
    return instance_.Get();
}

void KXUILoading::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

bool KXUILoading::IsActive() const {
    return GetNode().IsActiveSelf();
}

void KXUILoading::SetPreLoadingActive(bool active) {
    if (engine::Node* group = m_PreLoadingGroup.Get()) {
        group->SetActive(active);
    }
}

void KXUILoading::SetRuntimeLoadingActive(bool active) {
    if (engine::Node* group = m_RuntimeLoadingGruop.Get()) {
        group->SetActive(active);
    }
}

void KXUILoading::ResetWidgetAlpha() {
    if (engine::ui::UIWidget* widget = m_WidgetAlpha.Get()) {
        widget->SetAlpha(1.0f);
    }
}

void KXUILoading::SetLoadingType(LoadingType type) {
    // Asking for the same type again keeps the view, and with it the earlier random pick, and just
    // resets its bar and version label.
    if (type == type_) {
        if (KXUILoadingObject* view = view_.Get()) {
            view->InitUI();
        }
        return;
    }
    type_ = type;
    if (type == LoadingType::Logo || type == LoadingType::Intro) {
        BuildLoadingView(ResourceCache::Load<engine::Node>(LogoViewPath));
        return;
    }
    const auto* category = SingletonHelper<KXLoadingCategory>::Instance();
    const KXLoadingGroupData* group = category != nullptr ? category->GetDataByType(type) : nullptr;
    if (group == nullptr || group->LoadingDataList.empty()) {
        return;
    }
    // The index is used unchecked, so the range must leave out its upper end: with three rows the
    // pick is 0, 1 or 2. The empty list was turned away above.
    const int pick = engine::Random::Range(0, static_cast<int>(group->LoadingDataList.size()));
    BuildLoadingView(ResourceCache::Load<engine::Node>(
        group->LoadingDataList[static_cast<std::size_t>(pick)]->LoadingPrefab));
}

void KXUILoading::BuildLoadingView(const engine::Node* prototype) {
    // The old view goes first, so a null prototype, or one without a KXUILoadingObject, leaves the
    // screen with no view.
    DestroyLoadingView();
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    KXUILoadingObject* view = node != nullptr ? node->GetComponent<KXUILoadingObject>() : nullptr;
    if (view == nullptr) {
        if (node != nullptr) {
            engine::Destroy(node);
        }
        return;
    }
    if (engine::Node* parent = m_LoadingObjectParent.Get()) {
        TransformUtil::AttachChild(&parent->GetTransform(), &node->GetTransform());
    }
    node->SetActive(true);
    // Gives an empty, hidden bar whether or not Awake has already run; a second InitUI just sets
    // the same values again.
    view->InitUI();
    view_ = engine::Ref<KXUILoadingObject>(view);
}

void KXUILoading::DestroyLoadingView() {
    if (KXUILoadingObject* view = view_.Get()) {
        // Switched off at once, so the old view does not show beside its successor however soon
        // the engine carries out the destruction.
        view->GetNode().SetActive(false);
        engine::Destroy(&view->GetNode());
    }
    view_.Reset();
}

bool KXUILoading::PlayShowAnimation() {
    KXUILoadingObject* view = view_.Get();
    return view != nullptr && view->PlayShowAnimation();
}

bool KXUILoading::PlayHideAnimation() {
    KXUILoadingObject* view = view_.Get();
    return view != nullptr && view->PlayHideAnimation();
}

float KXUILoading::GetShowAnimationDuration() const {
    const KXUILoadingObject* view = view_.Get();
    return view != nullptr ? view->GetShowAnimationDuration() : 0.0f;
}

float KXUILoading::GetHideAnimationDuration() const {
    const KXUILoadingObject* view = view_.Get();
    return view != nullptr ? view->GetHideAnimationDuration() : 0.0f;
}

void KXUILoading::SetLoadingProgress(float value) {
    if (KXUILoadingObject* view = view_.Get()) {
        view->SetLoadingProgress(value);
    }
}

void KXUILoading::ShowLoadingProgress() {
    if (KXUILoadingObject* view = view_.Get()) {
        view->ShowLoadingProgress();
    }
}

void KXUILoading::HideLoadingProgress() {
    if (KXUILoadingObject* view = view_.Get()) {
        view->HideLoadingProgress();
    }
}

engine::ui::Color KXUILoading::GetBGTextureColor() const {
    const KXUILoadingObject* view = view_.Get();
    const KXCommonBG* background = view != nullptr ? view->GetCommonBG() : nullptr;
    // White with alpha 0 stands for a missing view or background, so callers need no null check.
    return background != nullptr ? background->GetBGColor() : engine::ui::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

void KXUILoading::SetBGTextureColor(const engine::ui::Color& color) {
    const KXUILoadingObject* view = view_.Get();
    if (KXCommonBG* background = view != nullptr ? view->GetCommonBG() : nullptr) {
        background->SetBGTextureColor(color);
    }
}

void KXUILoading::PlayBGTextureColorEx(const engine::ui::Color& from, const engine::ui::Color& to,
                                       float seconds) {
    const KXUILoadingObject* view = view_.Get();
    if (KXCommonBG* background = view != nullptr ? view->GetCommonBG() : nullptr) {
        background->PlayBGTextureColorEx(from, to, seconds);
    }
}

// Puts a copy of the given node in the place of the first child. view_ is not pointed at the copy,
// so progress, clip and colour calls do not reach it.
void KXUILoading::ShowSimulatedView(const engine::Node& view) {
    engine::Node* parent = m_LoadingObjectParent.Get();
    if (parent == nullptr) {
        return;
    }
    SetActive(true);
    if (parent->GetChildCount() > 0) {
        // Destroyed immediately, so the old child has left the parent before the copy is added.
        engine::DestroyImmediate(parent->GetChild(0));
    }
    engine::Node::Instantiate(view, parent);
}

bool KXUILoading::OnInputEvent(InputEventKind kind) {
    if (kind == InputEventKind::Escape) {
        // Escape is consumed while the screen is alive and switched on; other kinds are consumed
        // in any state.
        return IsAlive() && GetNode().IsActiveSelf();
    }
    return true;
}

void KXUILoading::OnEnable() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->AddLast(this);
    }
}

void KXUILoading::OnDisable() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

// Points a clone at its own nodes instead of those of the original. view_ needs no remapping,
// because the copy constructor leaves it empty.
void KXUILoading::RemapReferences(const engine::CloneMap& map) {
    m_WidgetAlpha = map.Remap(m_WidgetAlpha);
    m_LoadingObjectParent = map.Remap(m_LoadingObjectParent);
    m_PreLoadingGroup = map.Remap(m_PreLoadingGroup);
    m_RuntimeLoadingGruop = map.Remap(m_RuntimeLoadingGruop);
}

}  // namespace kx
