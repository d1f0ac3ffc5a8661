#pragma once

#include <string>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// The loading editor shows the loading screen with the view built from `TemplatePath`.
class LoadingSimulateDataMessage : public SceneMessage<SceneMessageKind::LoadingSimulateData> {
public:
    std::string LoadingName;
    std::string TemplatePath;
};

}  // namespace kx
