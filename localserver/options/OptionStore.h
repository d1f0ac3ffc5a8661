#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "localserver/prefs/OptionDataSet.h"
#include "localserver/prefs/OptionRecords.h"

namespace kx {

// The player's local options (sound, push, app rating) in memory, written through to the stored option
// records at each change. One per process: SingletonHelper<OptionStore>::Create() at the options load
// step, then Load().
class OptionStore {
public:
    using Listener = std::function<void(const IOptionData&)>;
    using ListenerId = int32_t;

    OptionStore();

    // Reads the stored set (missing records get their defaults and are saved), then tells the sound
    // and push listeners.
    void Load();
    bool IsLoaded() const { return loaded_; }

    KXSoundOptionData GetSoundOption() const { return set_.Sound; }
    KXPushOptionData GetPushOption() const { return set_.Push; }
    KXAppEvaluateOptionData GetAppEvaluateOption() const { return set_.AppEvaluate; }

    // Each stores and saves only a change; an equal record neither notifies nor saves.
    void SetSoundOption(const KXSoundOptionData& record);
    void SetPushOption(const KXPushOptionData& record);
    void SetAppEvaluateOption(AppEvaluateShowType showType, const std::string& checkStartTicks);

    ListenerId AddListener(OptionKind kind, Listener listener);
    void RemoveListener(OptionKind kind, ListenerId id);
    // Calls the kind's listeners in the order they were added; nothing without listeners.
    void Raise(OptionKind kind, const IOptionData& record);

private:
    OptionDataSet set_;
    bool loaded_ = false;
    ListenerId nextId_ = 1;
    std::map<OptionKind, std::vector<std::pair<ListenerId, Listener>>> listeners_;
};

}  // namespace kx
