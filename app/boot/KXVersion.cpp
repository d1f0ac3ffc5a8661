/*
 * Keeps the version in a template builder and reads it back from the prototype at the same path.
 */
#include "app/boot/KXVersion.h"

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {

// The result points into the prototype, so callers must not delete it.
const KXVersion* KXVersion::GetVersion() {
    const engine::Node* prototype = ResourceLoader::Load<engine::Node>(TemplatePath);
    return prototype != nullptr ? prototype->GetComponent<KXVersion>() : nullptr;
}

void KXVersion::RegisterTemplate(std::string buildVersion, int androidBuildNumber, int iosBuildNumber) {
    // Captures by copy, since the builder can run after this call has returned.
    engine::TemplateRegistry::Register(TemplatePath, [=](engine::Node& root) {
        auto* version = root.AddComponent<KXVersion>();
        version->BuildVersion = buildVersion;
        version->AosBuildNumber = androidBuildNumber;
        version->IosBuildNumber = iosBuildNumber;
    });
}

}  // namespace kx
