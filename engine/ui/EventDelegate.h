#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

// A named handler in an ordered list of handlers (a button's clicks, a tween's finish). Templates bind
// handlers by name; the name also lets a caller remove the one it added.
struct EventDelegate {
    std::string name;
    std::function<void()> callback;
    // Removed from its list after it ran once.
    bool oneShot = false;

    // Runs every handler in list order. Handlers may change the list while it runs: the ones present at
    // the start run, one-shot handlers that ran are removed afterwards.
    static void Execute(std::vector<EventDelegate>& list);
    static void Add(std::vector<EventDelegate>& list, std::string name, std::function<void()> callback,
                    bool oneShot = false);
    // The list holds only this handler afterwards.
    static void Set(std::vector<EventDelegate>& list, std::string name, std::function<void()> callback);
    // Removes the handlers with this name; false when there was none.
    static bool Remove(std::vector<EventDelegate>& list, const std::string& name);
};

}  // namespace engine::ui
