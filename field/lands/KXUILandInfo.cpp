/*
 * Builds and refreshes a grid of land cells from the account's land records, and lets callers
 * reach one land by its id. Build makes the node tree, Initialize fills cells_, and UpdateUI then
 * copies each record into the cell at the same index, centres the grid, sets depths and picks the
 * scale. Calls for a single land go through GetLandObjectByLandID and have no effect, or return a
 * default vector, when no cell carries that id. A separate counter decides whether the drag locker
 * is shown.
 */
#include "field/lands/KXUILandInfo.h"

#include <algorithm>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "tables/records/ContentsRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kLandSpacing = 210;
constexpr float kDefaultBuildingMakeScale = 1.24f;
constexpr int kDragLockerSize = 1100;
constexpr const char* kLandMergeFocus = "TutorialLandMergeFocus";
constexpr const char* kLandFocus = "TutorialLandFocus";

UserAccountData* Account() {
    UserDataStore* store = UserDataStore::Instance();
    return store ? store->GetSection<UserAccountData>() : nullptr;
}

// Padding keeps text order equal to number order up to 9999: 2 becomes 0002 and sorts before 0010.
std::string FourDigits(size_t index) {
    char text[16];
    std::snprintf(text, sizeof text, "%04zu", index);
    return text;
}

}  // namespace

KXUILandInfo* KXUILandInfo::Build(Node& parent) {
    Node* node = parent.CreateChild("UILandInfo");
    auto* view = node->AddComponent<KXUILandInfo>();
    // Scale and Lands are separate nodes so that UpdateUI can scale about the view's centre while
    // CentreGrid shifts the inner node in unscaled units.
    view->m_LandScaleTransform = node->CreateChild("Scale");
    view->m_LandInfoObjectParent = view->m_LandScaleTransform->CreateChild("Lands");
    view->m_Grid = view->m_LandInfoObjectParent->AddComponent<engine::ui::UIGrid>();
    view->m_Grid->cellWidth = kLandSpacing;
    view->m_Grid->cellHeight = kLandSpacing;
    // A hidden land keeps its place, so land i always stands in column i mod 5 and row i div 5.
    view->m_Grid->hideInactive = false;
    view->m_DragLockerObject = node->CreateChild("DragLocker");
    auto* blocker = view->m_DragLockerObject->AddComponent<engine::ui::UIWidget>();
    blocker->SetDimensions(kDragLockerSize, kDragLockerSize);
    blocker->SetDepth(2000);
    view->m_DragLockerObject->AddComponent<engine::ui::BoxCollider>();
    view->m_DragLockerObject->SetActive(false);
    return view;
}

bool KXUILandInfo::Initialize() {
    // A repeated call keeps the existing cells. If an earlier call found no account the list is
    // still empty, so the next one tries again.
    if (cells_.empty()) {
        CreateCells();
    }
    for (KXUILandInfoObject* cell : cells_) {
        cell->m_BuildingObject->Initialize();
    }
    dragLockerCount_ = 0;
    UpdateDragLocker();
    m_Grid->maxPerLine = kCellsPerLine;
    return true;
}

void KXUILandInfo::CreateCells() {
    const UserAccountData* account = Account();
    const int32_t count = account ? account->GetLandCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        KXUILandInfoObject* cell = KXUILandInfoObject::CreateInstance(*m_LandInfoObjectParent);
        cell->GetNode().SetName(FourDigits(static_cast<size_t>(i)));
        cells_.push_back(cell);
    }
}

void KXUILandInfo::UpdateUI() {
    UserAccountData* account = Account();
    if (account == nullptr) {
        return;
    }
    // One price serves every cell: it is looked up by the number of lands already owned, not by
    // land, and falls to 0 when there is no row.
    const KXLandBuyPriceData* priceRow =
        GameDataQuery::GetLandBuyPrice(LocalUserDataRules::CountOwnedLands());
    const int32_t price = priceRow ? priceRow->PriceAmount : 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const UserLandRecord* land = account->GetLandAt(static_cast<int32_t>(i));
        // The cell keeps its last values and active state when its record is missing.
        if (land == nullptr) {
            continue;
        }
        KXUILandInfoObject* cell = cells_[i];
        cell->Set(price, land->LandID, land->IsOwn(), land->IsOpenOrOwn(), land->BuildingID,
                  land->StartMakeGoldTimeSec);
        // Lands 1 and 2 carry the same focus name on their buildings, while land 7 carries its
        // name on the cell itself.
        if (land->LandID == 1 || land->LandID == 2) {
            cell->AddTutorialBuildingFocusComponent(kLandMergeFocus);
        } else if (land->LandID == 7) {
            cell->AddTutorialLandFocusComponent(kLandFocus);
        }
        cell->UpdateUI();
        cell->SetActive(land->IsOpenOrOwn());
    }
    // Centring counts active cells, so it follows the SetActive calls above. Depth is worked out
    // from a cell's local y, so it waits until the grid has placed the cells.
    CentreGrid();
    for (KXUILandInfoObject* cell : cells_) {
        cell->UpdateDepth();
    }
    // Three columns take entry 2, 0.8: three lands span 2 * 210 + 200 = 620, which shrinks to 496.
    // A count outside the list, such as 0, leaves the scale at 1.
    const int32_t columns = LocalUserDataRules::GetUsedColumnCount();
    const float factor = columns >= 1 && columns <= static_cast<int32_t>(m_LandScaleBySizeXList.size())
                             ? m_LandScaleBySizeXList[static_cast<size_t>(columns - 1)]
                             : 1.0f;
    m_LandScaleTransform->GetTransform().SetLocalScale({factor, factor, factor});
}

void KXUILandInfo::CentreGrid() {
    m_Grid->Reposition();
    // With the farthest shown cells at x 420 and y -210, the parent moves to (-210, 105), which
    // brings the middle of that span to the origin. With no cell shown it stays at the origin.
    float maxX = 0;
    float minY = 0;
    for (const KXUILandInfoObject* cell : cells_) {
        if (cell->GetNode().IsActiveSelf()) {
            const Vec3 position = cell->GetTransform().GetLocalPosition();
            maxX = std::max(maxX, position.x);
            minY = std::min(minY, position.y);
        }
    }
    m_LandInfoObjectParent->GetTransform().SetLocalPosition({-0.5f * maxX, -0.5f * minY, 0});
}

void KXUILandInfo::UpdateLandInfoObjectOnce(int32_t landId, uint32_t buildingId,
                                            int64_t makeGoldStartTimeSec) {
    // Refreshes one cell without a full pass: price and ownership stay as the last Set left them,
    // and the grid is neither centred nor scaled again.
    if (KXUILandInfoObject* cell = GetLandObjectByLandID(landId)) {
        cell->SetBuildingInfo(buildingId, makeGoldStartTimeSec);
        cell->UpdateUI();
        cell->SetActive(true);
        cell->UpdateDepth();
    }
}

KXUILandInfoObject* KXUILandInfo::GetLandObjectByLandID(int32_t landId) const {
    // Ids come from Set, and a new cell holds 0, so a nonzero id finds nothing before the first
    // UpdateUI.
    for (KXUILandInfoObject* cell : cells_) {
        if (cell->LandID() == landId) {
            return cell;
        }
    }
    return nullptr;
}

void KXUILandInfo::PlayGoldDirect(int32_t landId, int64_t amount) {
    if (KXUILandInfoObject* cell = GetLandObjectByLandID(landId)) {
        KXUIGoodsInfo::PlayGoldDirect(cell->m_BuildingObject->GetGoldGetUIWorldPos(), amount,
                                      KXUILandInfoObject::kGoldFlySeconds, [] {});
    }
}

Vec3 KXUILandInfo::GetBuildingUIWorldPos(int32_t landId) const {
    const KXUILandInfoObject* cell = GetLandObjectByLandID(landId);
    return cell ? cell->m_BuildingObject->GetBuildingUIWorldPos() : Vec3{};
}

Vec3 KXUILandInfo::GetBuildingDragWorldPos(int32_t landId) const {
    const KXUILandInfoObject* cell = GetLandObjectByLandID(landId);
    return cell ? cell->m_BuildingObject->GetTransferWorldPosition() : Vec3{};
}

void KXUILandInfo::BackToParentWorldMoveTween(int32_t landId, Vec3 worldPosition) {
    if (KXUILandInfoObject* cell = GetLandObjectByLandID(landId)) {
        cell->m_BuildingObject->BackToParentWorldMoveTween(worldPosition);
    }
}

void KXUILandInfo::PlayScaleBuildingObject(int32_t landId) {
    if (KXUILandInfoObject* cell = GetLandObjectByLandID(landId)) {
        const KXGamePropertyData* settings = SingletonHelper<KXGamePropertyData>::Instance();
        cell->m_BuildingObject->PlayScaleTween(
            1, settings ? settings->m_FieldBuildingMakeScale : kDefaultBuildingMakeScale);
    }
}

void KXUILandInfo::AddTutorialBuildingFocusComponent(int32_t landId, const std::string& name) {
    if (KXUILandInfoObject* cell = GetLandObjectByLandID(landId)) {
        cell->AddTutorialBuildingFocusComponent(name);
    }
}

// Counted rather than switched, so overlapping holds keep the locker up until the last one is
// released.
void KXUILandInfo::IncDragLockerObjectCount() {
    ++dragLockerCount_;
    UpdateDragLocker();
}

void KXUILandInfo::DecDragLockerObjectCount() {
    // Stops at 0, so a surplus release is not charged to the next hold: 0 stays 0, and the
    // following increment gives 1 and shows the locker.
    dragLockerCount_ = std::max(dragLockerCount_ - 1, 0);
    UpdateDragLocker();
}

void KXUILandInfo::UpdateDragLocker() {
    m_DragLockerObject->SetActive(dragLockerCount_ > 0);
}

float KXUILandInfo::GetLandScale() const {
    return m_LandScaleTransform->GetTransform().GetLocalScale().x;
}

std::optional<engine::ui::Rect> KXUILandInfo::GetShownLandsBox() const {
    const Node* parent = GetNode().GetParent();
    std::optional<engine::ui::Rect> box;
    for (const KXUILandInfoObject* cell : cells_) {
        if (!cell->GetActive()) {
            continue;
        }
        // The centre goes through world space because the cell sits below the scaled and shifted
        // nodes. The size is then scaled by hand, 200 * 0.8 = 160 for three columns.
        const Vec3 world = cell->GetTransform().GetPosition();
        const Vec3 centre = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
        const float size = static_cast<float>(cell->m_DefaultLandSize) * GetLandScale();
        const engine::ui::Rect land = engine::ui::Rect::FromCenter(centre.x, centre.y, size, size);
        box = box ? box->Encapsulate(land) : land;
    }
    return box;
}

void KXUILandInfo::SetActive(bool active) {
    GetNode().SetActive(active);
}

}  // namespace kx
