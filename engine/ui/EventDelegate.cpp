/*
 * Runs and edits ordered handler lists that the callers own. Execute goes over a copy and edits
 * the real list only after the last handler returned, so a handler can change that list without
 * breaking the loop.
 */
#include "engine/ui/EventDelegate.h"

#include <algorithm>

namespace engine::ui {

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    const std::vector<EventDelegate> running = list;
    std::vector<std::string> spent;
    for (const EventDelegate& handler : running) {
        if (handler.callback) {
            handler.callback();
        }
        if (handler.oneShot) {
            spent.push_back(handler.name);
        }
    }
    // Each spent name takes out one matching one-shot entry, so two one-shots both named "a" need
    // both rounds. An entry that a handler already removed is simply not found.
    for (const std::string& name : spent) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const EventDelegate& d) { return d.oneShot && d.name == name; });
        if (it != list.end()) {
            list.erase(it);
        }
    }
}

void EventDelegate::Add(std::vector<EventDelegate>& list, std::string name, std::function<void()> callback,
                        bool oneShot) {
    list.push_back({std::move(name), std::move(callback), oneShot});
}

void EventDelegate::Set(std::vector<EventDelegate>& list, std::string name, std::function<void()> callback) {
    list.clear();
    Add(list, std::move(name), std::move(callback));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const std::string& name) {
    return std::erase_if(list, [&](const EventDelegate& d) { return d.name == name; }) > 0;
}

}  // namespace engine::ui
