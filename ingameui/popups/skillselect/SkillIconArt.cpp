/*
 * Loads a skill icon's atlas and shows the named sprite from it; an empty path clears the atlas,
 * and a null sprite is ignored.
 */
#include "ingameui/popups/skillselect/SkillIconArt.h"

#include "engine/ui/UIAtlas.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

void SkillIconArt::Apply(engine::ui::UISprite* sprite, const std::string& atlasPath,
                         const std::string& spriteName) {
    if (sprite == nullptr) {
        return;
    }
    sprite->atlas = atlasPath.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(atlasPath);
    sprite->spriteName = spriteName;
    // Sizing comes after atlas and name, since it depends on the picture they select; the atlas
    // scale is fitted last.
    sprite->MakePixelPerfect();
    UIDisplayUtil::FitSpriteScaleForAtlas(sprite, atlasPath);
}

}  // namespace kx
