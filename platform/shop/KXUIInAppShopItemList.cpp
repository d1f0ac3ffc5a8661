/*
 * Creates a cell for each usable offer of the in-app shop, then decides which cells are visible.
 * Initialize fills cells_ once from the shop table; UpdateUIState asks CashShopController for the
 * store's list and hands the result to ShowWithStoreList or ShowWithoutStoreList, which switch the
 * cells on and off. Both depend on showType_: the simple view applies count limits, the full view
 * does not. Cells are hidden rather than destroyed, so switching views needs no rebuild.
 */
#include "platform/shop/KXUIInAppShopItemList.h"

#include <algorithm>
#include <cstdio>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/EventDelegate.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "platform/shop/CashShopController.h"
#include "platform/shop/InAppItemHelper.h"
#include "tables/records/ShopRecords.h"
#include "uikit/grid/ScrollListParts.h"

namespace kx {

// Null when the template is not registered, so callers must check the result.
KXUIInAppShopItemList* KXUIInAppShopItemList::Create(engine::Node* parent) {
    const engine::Node* prototype = engine::TemplateRegistry::Get(kTemplatePath);
    return prototype == nullptr
               ? nullptr
               : engine::Node::Instantiate(*prototype, parent)->GetComponent<KXUIInAppShopItemList>();
}

void KXUIInAppShopItemList::Awake() {
    if (UIButton* more = m_MoreOffersButton.Get()) {
        engine::ui::EventDelegate::Add(more->onClick, "OnClickMoreOffsers", [this] { OnClickMoreOffsers(); });
    }
}

// Appends to cells_ without clearing it, so a second call would add a second set of cells. The
// flags are stored before the shop lookup and hold even when there is no shop and the list stays
// empty.
void KXUIInAppShopItemList::Initialize(bool resizeEnabled, bool moreOffersAllowed) {
    resizeEnabled_ = resizeEnabled;
    if (KXScrollViewResizer* resizer = m_ResizeScrollView.Get()) {
        resizer->SetEnabled(resizeEnabled);
    }
    moreOffersAllowed_ = moreOffersAllowed;
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopData* shop = shops == nullptr ? nullptr : shops->GetByShopType(ShopType::InApp);
    engine::Node* grid = m_ItemListGrid.Get() != nullptr ? &m_ItemListGrid->GetNode() : &GetNode();
    if (shop == nullptr) {
        return;
    }
    // Once one once-only purchase is done, no once-only offer gets a cell. This is read here only,
    // so a later purchase does not remove a cell already made.
    const bool onceDone = LocalUserDataRules::IsOncePurchaseDone();
    int position = 0;
    for (const auto& item : shop->ShopItemDatas) {
        if (!item->IsUseable || (onceDone && item->ItemBuyType == ItemBuyType::Once)) {
            continue;
        }
        const bool once = item->ItemBuyType == ItemBuyType::Once;
        KXUIInAppShopItemObject* cell =
            InAppItemHelper::CreateShopItemObject(item->InAppShopType, item->ItemBuyType, grid);
        if (cell == nullptr) {
            continue;
        }
        cell->SetEventListener(&CashShopController::BuyProdect);
        cell->SetActive(true);
        // Names are three digits, starting at 2: position 0 gives "002" and position 8 gives
        // "010". The zeros make text order agree with number order up to "999"; longer names are
        // not padded.
        std::string name = std::to_string(position + 2);
        name.insert(0, name.size() < 3 ? 3 - name.size() : 0, '0');
        cell->GetNode().SetName(name);
        // "Buy" stands in for the price until a store record replaces it in ShowWithStoreList;
        // without the store's list it stays.
        cell->Set({shop->UID, item->UID, item->RewardID, "Buy", once, item->InAppShopType,
                   item->ShopStickerType, item->IsRecommand});
        cells_.emplace_back(cell);
        ++position;
    }
    Reposition();
}

// Sets the widgets that depend on the view, then the cells, then the layout. The "more offers"
// group shows only in the simple view and only if Initialize allowed it.
void KXUIInAppShopItemList::UpdateUIState(bool reposition) {
    if (auto* more = m_MoreOffsetGroup.Get()) {
        more->SetActive(moreOffersAllowed_ && showType_ != InAppShopShowType::All);
    }
    if (auto* dummy = m_DummyFundObject.Get()) {
        dummy->SetActive(showType_ == InAppShopShowType::All);
    }
    if (KXScrollViewResizer* resizer = m_ResizeScrollView.Get(); resizer != nullptr && resizeEnabled_) {
        resizer->UpdateScrollviewRegion();
    }
    CashShopController::GetShopItemList([&](bool ok, const std::vector<InAppShopItemData>* items) {
        if (ok && items != nullptr) {
            ShowWithStoreList(*items);
        } else {
            ShowWithoutStoreList();
        }
    });
    const size_t shownAfter = std::count_if(
        cells_.begin(), cells_.end(), [](const auto& c) { return c.Get() != nullptr && c->GetActive(); });
    // A cell that no longer exists counts as hidden. With 5 cells and 3 active, 3 < 5 forces a new
    // layout even if the caller did not ask for one; with all 5 active it is done only on request.
    const bool anyHidden = shownAfter < cells_.size();
    if (anyHidden || reposition) {
        Reposition();
    }
}

// Matches cells to store records by shop item UID; a cell without a record is hidden in either
// view. In the simple view the limits are used up in the order of cells_, so earlier cells win.
void KXUIInAppShopItemList::ShowWithStoreList(const std::vector<InAppShopItemData>& items) {
    int32_t simpleShown = 0;
    int32_t bundles = 0;
    for (const auto& ref : cells_) {
        KXUIInAppShopItemObject* cell = ref.Get();
        if (cell == nullptr) {
            continue;
        }
        auto record = std::find_if(items.begin(), items.end(), [&](const InAppShopItemData& d) {
            return d.ShopItemUID == cell->ShopItemUID();
        });
        bool show = record != items.end();
        if (show && showType_ == InAppShopShowType::Simple) {
            if (cell->IsOnceBuyItem()) {
                // A once-only offer is shown whatever the limit, but takes a bundle place: with a
                // limit of 2, one met before the bundles leaves room for one recommended bundle.
                ++bundles;
            } else if (cell->InAppShopType() == InAppShopType::Simple) {
                // One place of the simple view is kept for the once-only offer.
                show = simpleShown < m_SimpleShowCount - 1;
                simpleShown += show ? 1 : 0;
            } else if (cell->InAppShopType() == InAppShopType::Bundle) {
                show = cell->IsRecommand() && bundles < m_BundleShowCount;
                bundles += show ? 1 : 0;
            }
        }
        cell->SetActive(show);
        if (show) {
            // Replaces the whole record of the cell, price included. A hidden cell keeps its
            // earlier record, so its UID can still be matched at the next refresh.
            cell->Set(*record);
        }
    }
}

// Used when the store's list could not be had: the cells keep the texts they have. In the simple
// view once-only offers count against neither limit, so the default counts allow 3 simple offers
// and 2 recommended bundles beside them.
void KXUIInAppShopItemList::ShowWithoutStoreList() {
    int32_t simpleShown = 0;
    int32_t bundles = 0;
    for (const auto& ref : cells_) {
        KXUIInAppShopItemObject* cell = ref.Get();
        if (cell == nullptr) {
            continue;
        }
        bool show = true;
        if (showType_ == InAppShopShowType::Simple) {
            if (cell->InAppShopType() == InAppShopType::Bundle && !cell->IsOnceBuyItem()) {
                show = cell->IsRecommand() && bundles < m_BundleShowCount;
                bundles += show ? 1 : 0;
            } else if (cell->InAppShopType() == InAppShopType::Simple && !cell->IsOnceBuyItem()) {
                show = simpleShown < m_SimpleShowCount;
                simpleShown += show ? 1 : 0;
            }
        }
        cell->SetActive(show);
    }
}

void KXUIInAppShopItemList::Reposition() {
    ScrollListParts::Relayout(m_ItemListGrid.Get(), m_ItemListScrollView.Get());
}

void KXUIInAppShopItemList::SetParent(engine::Node* parent) {
    TransformUtil::AttachChild(parent != nullptr ? &parent->GetTransform() : nullptr, &GetTransform());
}

void KXUIInAppShopItemList::SetActive(bool active) {
    GetNode().SetActive(active);
}

// Both panels get the same depth; their sorting order is left alone unless useSortingOrder is set.
void KXUIInAppShopItemList::SetPanelDepth(int sortingOrder, bool useSortingOrder, int depth) {
    const auto apply = [&](engine::ui::UIPanel* panel, int panelDepth) {
        if (panel == nullptr) {
            return;
        }
        if (useSortingOrder) {
            panel->SetSortingOrder(sortingOrder);
        }
        panel->SetDepth(panelDepth);
    };
    apply(m_ScrollViewPanel.Get(), depth);
    apply(m_HighPanel2.Get(), depth);
}

// Ignored unless Initialize enabled resizing, so Initialize has to be called first. The factors
// are only stored here; UpdateUIState has the resizer update the region.
void KXUIInAppShopItemList::SetScrollviewResizeFactor(float positionFactor, float regionFactor) {
    if (KXScrollViewResizer* resizer = m_ResizeScrollView.Get(); resizer != nullptr && resizeEnabled_) {
        resizer->m_AdjustIphoneXPosMulFactor = positionFactor;
        resizer->m_AdjustIphoneXRegionHeightMulFactor = regionFactor;
    }
}

void KXUIInAppShopItemList::SetScrollViewRegionW(float height) {
    if (engine::ui::UIPanel* panel = m_ScrollViewPanel.Get()) {
        engine::ui::ClipRegion region = panel->GetBaseClipRegion();
        region.height = height;
        panel->SetBaseClipRegion(region);
    }
}

void KXUIInAppShopItemList::OnClickMoreOffsers() {
    // Goes one way: once all offers are shown a further click does nothing, until InitShowType
    // sets the simple view again.
    if (showType_ != InAppShopShowType::All) {
        showType_ = InAppShopShowType::All;
        UpdateUIState(true);
    }
}

void KXUIInAppShopItemList::RemapReferences(const engine::CloneMap& map) {
    m_ItemListGrid = map.Remap(m_ItemListGrid);
    m_ItemListScrollView = map.Remap(m_ItemListScrollView);
    m_ScrollViewPanel = map.Remap(m_ScrollViewPanel);
    m_HighPanel2 = map.Remap(m_HighPanel2);
    m_ResizeScrollView = map.Remap(m_ResizeScrollView);
    m_MoreOffsetGroup = map.Remap(m_MoreOffsetGroup);
    m_DummyFundObject = map.Remap(m_DummyFundObject);
    m_MoreOffersButton = map.Remap(m_MoreOffersButton);
    // Cells made by Initialize are remapped like the template settings, so that a cloned list
    // switches its own cells and not those of its source.
    for (auto& cell : cells_) {
        cell = map.Remap(cell);
    }
}

}  // namespace kx
