#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "localserver/prefs/IngameLocalDataEntry.h"

namespace kx {

// The stage being played, kept so that an interrupted stage can be resumed at the next start.
class StageInfoEntry final : public IngameLocalDataEntry {
public:
    struct Data {
        int32_t FieldLevel = 0;
        // The encoded stage-resume record; empty when none.
        std::vector<uint8_t> ExecuteCommandBytes;
        // The account's count of paid stage ends when the play began: once the account counts more, the
        // play's end was paid and the record is stale. Absent from older settings (read as 0).
        int32_t PaidStageEndsAtStart = 0;
    };

    StageInfoEntry() : IngameLocalDataEntry(IngameLocalDataKind::StageInfo, "2.0.0.1") {}

    bool Load() override;
    void Save() override;
    void Reset() override;

    const Data& GetData() const { return data_; }
    // The stored record was there but could not be read (it reads as none): the player is told that the
    // stage could not be resumed. Cleared by the next save.
    bool IsUnreadable() const { return unreadable_; }
    // Replaces the record; the count of paid stage ends it began after stays as it was.
    void SetStageInfo(int32_t fieldLevel, std::vector<uint8_t> executeCommandBytes) {
        data_.FieldLevel = fieldLevel;
        data_.ExecuteCommandBytes = std::move(executeCommandBytes);
    }
    void SetPaidStageEndsAtStart(int32_t count) { data_.PaidStageEndsAtStart = count; }

private:
    Data data_;
    bool unreadable_ = false;
};

nlohmann::json ToJson(const StageInfoEntry::Data& data);
void FromJson(const nlohmann::json& json, StageInfoEntry::Data& data);

}  // namespace kx
