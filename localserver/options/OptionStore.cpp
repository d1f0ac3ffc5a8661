/*
 * Holds the player's options as one in-memory set and passes changes on to storage. A setter first
 * compares the new record with the held one, and an equal record ends the call there. Listeners
 * sit in one list per option kind, and loading hands them the sound and push records that were
 * just read.
 */
#include "localserver/options/OptionStore.h"

#include <algorithm>
#include <utility>

namespace kx {

OptionStore::OptionStore() {
    set_.Sound.Init();
    set_.Push.Init();
    set_.AppEvaluate.Init();
}

void OptionStore::Load() {
    set_ = OptionDataSet::Load();
    // Set before the listeners run, so one that asks IsLoaded() already gets true.
    loaded_ = true;
    Raise(OptionKind::Sound, set_.Sound);
    Raise(OptionKind::Push, set_.Push);
}

void OptionStore::SetSoundOption(const KXSoundOptionData& record) {
    if (record.Equals(set_.Sound)) {
        return;
    }
    set_.Sound = record;
    Raise(OptionKind::Sound, set_.Sound);
    OptionDataSet::Save(set_);
}

void OptionStore::SetPushOption(const KXPushOptionData& record) {
    if (record.Equals(set_.Push)) {
        return;
    }
    set_.Push = record;
    OptionDataSet::Save(set_);
}

void OptionStore::SetAppEvaluateOption(AppEvaluateShowType showType, const std::string& checkStartTicks) {
    KXAppEvaluateOptionData record;
    record.AppEvaluateShowType = static_cast<int32_t>(showType);
    record.AfterShowCheckStartUtcTicks = checkStartTicks;
    if (record.Equals(set_.AppEvaluate)) {
        return;
    }
    set_.AppEvaluate = record;
    OptionDataSet::Save(set_);
}

OptionStore::ListenerId OptionStore::AddListener(OptionKind kind, Listener listener) {
    // The counter is shared by all kinds, so an id is not reused for another kind.
    const ListenerId id = nextId_++;
    listeners_[kind].emplace_back(id, std::move(listener));
    return id;
}

void OptionStore::RemoveListener(OptionKind kind, ListenerId id) {
    auto found = listeners_.find(kind);
    if (found != listeners_.end()) {
        // An unknown id matches no entry and leaves the list as it was.
        std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
    }
}

void OptionStore::Raise(OptionKind kind, const IOptionData& record) {
    auto found = listeners_.find(kind);
    if (found == listeners_.end()) {
        return;
    }
    // A copy: a listener may add or remove listeners.
    const auto listeners = found->second;
    for (const auto& [id, listener] : listeners) {
        // Calling an empty std::function would throw std::bad_function_call, so an empty listener
        // is passed over.
        if (listener) {
            listener(record);
        }
    }
}

}  // namespace kx
