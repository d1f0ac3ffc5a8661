#pragma once

namespace engine {
class Node;
}

namespace kx {

// The tutorial overlay's template, registered under KXTutorialMainUI::TemplatePath. There is no art: its
// parts are drawn as generated placeholders under their own sprite names.
class TutorialMainTemplate {
public:
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace kx
