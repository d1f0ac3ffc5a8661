#pragma once

namespace kx {

// The builders of the settings popup, the language list with its row and the language confirmation.
class SettingTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
