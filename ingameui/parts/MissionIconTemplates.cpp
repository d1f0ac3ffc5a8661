/*
 * Registers one shared builder under the path of each mission icon kind. The builder assembles the
 * node tree and wires the component's references to it, while the kind and the mission are filled
 * in later on the instance. Paths come from MissionIconObjectFactory, so registration and loading
 * agree on the names.
 */
#include "ingameui/parts/MissionIconTemplates.h"

#include <string>

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UISprite.h"
#include "ingameui/parts/KXUIIngameMissionIconObject.h"
#include "ingameui/parts/MissionIconObjectFactory.h"

namespace kx {
namespace {

constexpr float kBlockObjectSize = 72;
constexpr int kCheckSize = 30;

void Build(engine::Node& root) {
    auto* icon = root.AddComponent<KXUIIngameMissionIconObject>();
    icon->m_MissionIconSprite = BlockViewArt::AddSprite(root, "Icon", IngameArtCatalog::kCellAtlas,
                                                        "CellBoardBG", 0, MissionIconTemplates::kIconSize);
    engine::Node* objects = root.CreateChild("Objects");
    // Shrinks block objects laid out at 72 units to the 64-unit icon: 64 / 72 is about 0.89. The
    // constant is a float, which keeps this from being an integer division to 0.
    const float scale = MissionIconTemplates::kIconSize / kBlockObjectSize;
    objects->GetTransform().SetLocalScale({scale, scale, 1});
    icon->m_ObjectParent = objects;
    // Created without an offset, so flights aim at the middle of the icon.
    icon->m_GoalTransform = root.CreateChild("Goal");

    auto* label = root.CreateChild("Count")->AddComponent<engine::ui::UILabel>();
    label->GetTransform().SetLocalPosition({28, -26, 0});
    label->SetFontSize(26);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
    icon->m_CurrCountLabel = label;
    // The same tick the popups draw for a thing done, from the interface pictures.
    auto* check = root.CreateChild("Check")->AddComponent<engine::ui::UISprite>();
    check->spriteName = "chk_tick";
    check->SetDepth(100);
    check->SetDimensions(kCheckSize, kCheckSize);
    icon->m_CheckSprite = check;
    // Same spot as the count label, which works because RefreshCount shows just one of the two. It
    // starts disabled, so no tick appears before the mission is set.
    icon->m_CheckSprite->GetTransform().SetLocalPosition({28, -26, 0});
    icon->m_CheckSprite->SetEnabled(false);
}

}  // namespace

void MissionIconTemplates::Register() {
    for (int kind = 0; kind < MissionIconObjectFactory::kKindCount; ++kind) {
        const std::string path = MissionIconObjectFactory::TemplatePath(static_cast<MissionIconKind>(kind));
        // A path already taken is skipped, so calling this again changes nothing.
        if (!engine::TemplateRegistry::Contains(path)) {
            engine::TemplateRegistry::Register(path, &Build);
        }
    }
}

}  // namespace kx
