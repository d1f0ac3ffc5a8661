#include "app/stage/StageResumeStore.h"

#include <cmath>
#include <optional>

#include "ingame/controller/IngameLogicController.h"
#include "ingame/resume/GameRecordBuilder.h"
#include "ingame/resume/GameRecordCodec.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/save/LocalSaveManager.h"

namespace kx {
namespace {

StageInfoEntry* StageInfo() {
    return IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
}

}  // namespace

void StageResumeStore::SaveTurnRecord() {
    StageInfoEntry* entry = StageInfo();
    if (entry == nullptr) {
        return;
    }
    const StageStateMachine* machine = controller_.Machine();
    // Whole seconds, halves to even (the default rounding mode).
    const float playTime = machine != nullptr ? machine->GetPlayTime() : 0.0f;
    const std::optional<GameRecord> record =
        BuildGameRecord(controller_.StartParams(), &controller_.CommandQueue(), controller_.Random().Seed(),
                        static_cast<std::int32_t>(std::nearbyint(playTime)));
    if (!record) {
        // A stage that cannot be recorded must not resume from an older turn of itself.
        ClearStageInfo();
        return;
    }
    // The count only grows at a stage's end, so it stays the same for every turn of this play.
    entry->SetStageInfo(controller_.Session().FieldLevel, GameRecordCodec::Encode(*record));
    entry->SetPaidStageEndsAtStart(LocalSaveManager::Get().GetAccount().UserData.PaidStageEndCount);
    entry->Save();
}

void StageResumeStore::ClearStageInfo() {
    if (StageInfoEntry* entry = StageInfo()) {
        entry->SetStageInfo(0, {});
        entry->Save();
    }
}

void StageResumeStore::SetLastStage(std::int32_t fieldLevel) {
    AppStatePrefs::SetLastStageId(fieldLevel);
}

void StageResumeStore::ClearLastStage() {
    AppStatePrefs::ClearLastStageId();
    // Emptying the record saves the stored settings, the cleared level with them: a stage left just before
    // a kill must not come back at the next start.
    ClearStageInfo();
}

}  // namespace kx
