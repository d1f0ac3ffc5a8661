#include "ingameui/scene/IngameViews.h"

#include "boardview/art/IngameArt.h"
#include "boardview/views/BlockViewTemplates.h"
#include "boardview/views/BoardDecorationTemplates.h"
#include "boardview/views/CellViewTemplates.h"
#include "boardview/views/HintViewTemplates.h"
#include "engine/TemplateRegistry.h"
#include "ingameui/main/IngameMainTemplate.h"
#include "ingameui/main/KXUIIngameMain.h"

namespace kx {

void IngameViews::Register() {
    IngameArt::Install();
    // Registering again would drop prototypes that views were already made from.
    if (!engine::TemplateRegistry::Contains(KXUIIngameMain::TemplatePath)) {
        BlockViewTemplates::Register();
        CellViewTemplates::Register();
        HintViewTemplates::Register();
        BoardDecorationTemplates::Register();
        IngameMainTemplate::Register();
    }
}

bool IngameViews::DrawPictures(const std::filesystem::path& folder, std::string* error) {
    static bool drawn = false;
    if (drawn) {
        return true;
    }
    drawn = IngameArt::DrawPictures(folder, error);
    return drawn;
}

}  // namespace kx
