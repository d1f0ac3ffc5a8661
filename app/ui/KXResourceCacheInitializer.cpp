/*
 * Registers a builder under the preload template's path that puts the component on the root node
 * and gives it the two paths to preload.
 */
#include "app/ui/KXResourceCacheInitializer.h"

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"

namespace kx {

void KXResourceCacheInitializer::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& root) {
        auto* initializer = root.AddComponent<KXResourceCacheInitializer>();
        initializer->m_InitObjectPathList = {"Prefab/UI/BG/CommonBG",
                                             "Prefab/UI/Loading/Intro/LogoLoadingObject"};
    });
}

}  // namespace kx
