#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"

namespace kx {

// What a tool scene shows of itself: its name at the top, a line of what it shows now below it, and its
// buttons in rows along the bottom, in a panel of their own.
class ToolSceneMenu {
public:
    struct Entry {
        // The button's node name and caption.
        std::string name;
        std::string caption;
        std::function<void()> action;
    };

    static constexpr const char* kNodeName = "ToolSceneMenu";
    static constexpr const char* kStatusName = "Status";

    // Under `parent` (at the top level without one); its panel draws at `panelDepth`.
    static engine::Node* Build(engine::Node* parent, const std::string& title, int panelDepth,
                               const std::vector<Entry>& entries);
    // The status line of a menu that Build made.
    static engine::ui::UILabel* Status(engine::Node& menu);
};

}  // namespace kx
