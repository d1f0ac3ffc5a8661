#pragma once

#include <string>

#include "engine/Component.h"

namespace kx {

// The build version record, read at boot from its template without instantiating it.
class KXVersion : public engine::Cloneable<KXVersion> {
public:
    static constexpr const char* TemplatePath = "Version/VersionData";

    std::string BuildVersion = "0.0.0";
    int AosBuildNumber = 0;
    int IosBuildNumber = 0;

    // None when the template is missing or carries no record.
    static const KXVersion* GetVersion();
    // The record of this build: its version text and build numbers.
    static void RegisterTemplate(std::string buildVersion, int androidBuildNumber, int iosBuildNumber);
};

}  // namespace kx
