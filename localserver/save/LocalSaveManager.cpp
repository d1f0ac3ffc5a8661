/*
 * Keeps one account in memory and moves it between there and the save file. Init must set the
 * folder first; Load then reads the main file, turns to the backup when that one is missing, empty
 * or damaged, and writes at once when a damaged or older file has to be replaced. After that
 * MarkDirty and Tick drive the writes. A write encodes the account, reads its own bytes back as a
 * test and only then reaches the store. Failures end up in flags for callers to query, and
 * isReadBlocked_ stops writing altogether until another load clears it.
 */
#include "localserver/save/LocalSaveManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/core/AppEventInfo.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/SaveDataCipher.h"
#include "localserver/save/SaveFileFrame.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {

LocalSaveManager& LocalSaveManager::Get() {
    SingletonHelper<LocalSaveManager>::Create();
    return *SingletonHelper<LocalSaveManager>::Instance();
}

void LocalSaveManager::Init() {
    Init(engine::Application::GetPersistentDataPath());
}

void LocalSaveManager::Init(const std::filesystem::path& persistentDataFolder) {
    dataFolder_ = persistentDataFolder;
    // The error_code overload keeps a failed folder creation from throwing; WriteAccountFile tries
    // again before it writes.
    std::error_code ec;
    std::filesystem::create_directories(SaveFolderPath(), ec);
    // One load step is expected; the load is over when loadDoneCount_ reaches this.
    loadStepCount_ = 1;
    loadDoneCount_ = 0;
    account_.ClearTutorials();
}

// Drops a pending change along with the account and re-arms the one-time error report.
// isReadBlocked_ is left as it is, so a reset does not open the way to replacing an unread save.
void LocalSaveManager::ResetData() {
    isDirty_ = false;
    isLoadFailed_ = false;
    isClockRolledBack_ = false;
    isDiskFull_ = false;
    isSaveFailed_ = false;
    isErrorReported_ = false;
    loadDoneCount_ = 0;
    account_.Reset();
}

void LocalSaveManager::Release() {
    // Must come before ResetData, which clears isDirty_ and empties the account, so that a pending
    // change would be lost.
    Tick();
    ResetData();
}

void LocalSaveManager::Tick() {
    if (!isDirty_) {
        return;
    }
    isDirty_ = false;
    WriteAccountFile();
}

void LocalSaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        Tick();
    }
}

void LocalSaveManager::OnApplicationQuit() {
    Tick();
}

std::filesystem::path LocalSaveManager::SaveFolderPath() const {
    return dataFolder_ / kFolderName;
}

std::filesystem::path LocalSaveManager::SaveFilePath() const {
    return SaveFolderPath() / (std::string(kFileName) + kExtension);
}

std::vector<uint8_t> LocalSaveManager::EncodeAccount(const KXLocalData_Account& account,
                                                     int32_t scrambleKey) {
    // Built in place: header room, the text, scrambled where it stands, then the header.
    std::vector<uint8_t> file;
    // Twice the typical size because the frame holds the account two times; a usual save then fits
    // without growing the buffer.
    file.reserve(2 * kTypicalFileSize + SaveFileFrame::kHeaderSize + SaveFileFrame::kTrailerSize);
    SaveFileFrame::Begin(file);
    AccountJson::AppendTo(account, file);
    if (scrambleKey != 0) {
        // The header stays out of the scrambling because DecodeAccount unwraps the frame before it
        // unscrambles the text.
        SaveDataCipher::Scramble(std::span<uint8_t>(file).subspan(SaveFileFrame::kHeaderSize), scrambleKey);
    }
    SaveFileFrame::Seal(file);
    return file;
}

KXLocalData_Account LocalSaveManager::DecodeAccount(std::vector<uint8_t> bytes, int32_t scrambleKey,
                                                    bool* isChecked) {
    SaveFileFrame::Form form;
    KXLocalData_Account account = DecodeAccount(std::move(bytes), scrambleKey, form);
    if (isChecked != nullptr) {
        *isChecked = form.isChecked;
    }
    return account;
}

KXLocalData_Account LocalSaveManager::DecodeAccount(std::vector<uint8_t> bytes, int32_t scrambleKey,
                                                    SaveFileFrame::Form& form) {
    SaveFileFrame::Unwrapped file = SaveFileFrame::Unwrap(bytes);
    form = file.form;
    if (scrambleKey != 0) {
        // Scrambling is an XOR with the key's stream, so the same call with the same key restores
        // the text.
        SaveDataCipher::Scramble(file.body, scrambleKey);
    }
    return AccountJson::Read(
        std::string_view(reinterpret_cast<const char*>(file.body.data()), file.body.size()));
}

// A load rescued by the backup still counts as failed when the main file was damaged:
// isLoadFailed_ stays true, and isRecoveredFromBackup_ tells whether the account is the player's
// or an empty one.
void LocalSaveManager::Load() {
    LoadInnerStep();
    if (!loadFailureText_.empty()) {
        engine::Log::Error("save: " + loadFailureText_);
    }
    if (isLoadFailed_) {
        AnalyticsParameters parameters = AppEventInfo::Base();
        parameters["ID"] = account_.UserData.UserID;
        AnalyticsService::LogEvent(AnalyticsEventNames::dev_HackingLocalData, parameters);
        if (!isRecoveredFromBackup_) {
            ResetData();
            // ResetData has just cleared this flag, so it is raised again for the callers.
            isLoadFailed_ = true;
        }
        // The damaged files are aside, so this writes over nothing of the player's.
        WriteAccountFile();
    } else if (isCopyRepaired_) {
        // The damaged file is aside, so the write keeps the older backup for damage to both copies.
        WriteAccountFile();
    } else if (isOlderFormLoaded_) {
        // Written at once in the two-copy form, so this file is never trusted unchecked again.
        WriteAccountFile();
    }
    // ResetData may have put the count back to 0, which would make this finished load look
    // unfinished.
    loadDoneCount_ = loadStepCount_;
}

engine::Routine LocalSaveManager::LoadRoutine() {
    Load();
    co_return;
}

// Clears the findings of the previous load, but isLoadFailed_ and isClockRolledBack_ are cleared
// by ResetData alone, so that belongs before a repeated load.
void LocalSaveManager::LoadInnerStep() {
    account_.Reset();
    isReadBlocked_ = false;
    isRecoveredFromBackup_ = false;
    isOlderFormLoaded_ = false;
    isCopyRepaired_ = false;
    backupSavedAt_.reset();
    damagedFiles_.clear();
    loadFailureText_.clear();

    SaveFileStore store = Store();
    ReadOutcome main = ReadAccountFile(store.MainPath(), store.ReadMain());
    // After an IoError the backup is not tried: the main file may hold a newer account, so the
    // load ends with an empty one and writing blocked.
    if (main == ReadOutcome::Loaded) {
        CheckClock();
    } else if (main != ReadOutcome::IoError) {
        // The main file is missing, empty or damaged: a crash between the two renames of a write, or damage.
        ReadOutcome backup = ReadAccountFile(store.BackupPath(), store.ReadBackup());
        if (backup == ReadOutcome::Loaded) {
            isRecoveredFromBackup_ = true;
            backupSavedAt_ = store.BackupSavedAt();
            CheckClock();
        }
    }
    // Counted only now: a load that stopped halfway must not pass for a finished one.
    ++loadDoneCount_;
}

LocalSaveManager::ReadOutcome LocalSaveManager::ReadAccountFile(const std::filesystem::path& path,
                                                                SaveFileRead read) {
    switch (read.status) {
        case SaveFileRead::Status::Missing:
        case SaveFileRead::Status::Empty:
            // Not a failure: when neither file holds an account, as on a first start, Load keeps
            // the empty account and writes nothing.
            return ReadOutcome::NoAccount;
        case SaveFileRead::Status::IoError: {
            // Outlasts the ResetData in Load: with a damaged main file and an unreadable backup,
            // the write that follows there is refused.
            isReadBlocked_ = true;
            AnalyticsParameters parameters = AppEventInfo::Base();
            parameters["Permission"] = AppEventInfo::Permission();
            parameters["Exception"] = "Exception";
            parameters["Message"] = read.error;
            AnalyticsService::LogEvent(AnalyticsEventNames::dev_LoadLocalDataError, parameters);
            return ReadOutcome::IoError;
        }
        case SaveFileRead::Status::Ok:
            break;
    }
    // Every failure to read the bytes as an account, of whatever kind, is a damaged file.
    try {
        SaveFileFrame::Form form;
        // The account is assigned only once the whole decode has succeeded, so a throw from it
        // leaves no half-read state.
        account_ = DecodeAccount(std::move(read.bytes), CipherKeyTable::GetSaveScrambleKey(), form);
        isOlderFormLoaded_ = !form.isCurrent;
        if (form.isCopyDamaged) {
            RepairFromTheOtherCopy(path, form.copyFault);
        }
        return ReadOutcome::Loaded;
    } catch (const AccountFormatError& error) {
        return TakeAsDamaged(path, "FormatException", error.what());
    } catch (const std::exception& error) {
        return TakeAsDamaged(path, "Exception", error.what());
    } catch (...) {
        return TakeAsDamaged(path, "Exception", "unknown failure");
    }
}

LocalSaveManager::ReadOutcome LocalSaveManager::TakeAsDamaged(const std::filesystem::path& path,
                                                              const std::string& kind,
                                                              const std::string& reason) {
    account_.Reset();
    std::string text = path.string() + ": " + reason;
    try {
        damagedFiles_.push_back(Store().MoveAside(path));
        text += " (kept as " + damagedFiles_.back().filename().string() + ")";
    } catch (const SaveWriteError& moveError) {
        // It cannot be moved, so it must not be written over either.
        isReadBlocked_ = true;
        text += std::string("; ") + moveError.what();
    }
    isLoadFailed_ = true;
    // The main file and the backup can both be damaged in one load; each then adds its own line.
    if (loadFailureText_.empty()) {
        loadFailureText_ = text;
    } else {
        loadFailureText_ += "\n" + text;
    }
    AnalyticsParameters parameters = AppEventInfo::Base();
    parameters["Permission"] = AppEventInfo::Permission();
    parameters["Exception"] = kind;
    parameters["Message"] = text;
    AnalyticsService::LogEvent(AnalyticsEventNames::dev_LoadLocalDataError, parameters);
    return ReadOutcome::Damaged;
}

void LocalSaveManager::RepairFromTheOtherCopy(const std::filesystem::path& path, const std::string& fault) {
    std::string text = path.string() + ": " + fault + "; read from the other copy";
    try {
        damagedFiles_.push_back(Store().MoveAside(path));
        text += " (kept as " + damagedFiles_.back().filename().string() + ")";
        // Raised only after the move worked, because it makes Load write at once; with the damaged
        // file still in place, that write would put it where the older backup is.
        isCopyRepaired_ = true;
    } catch (const SaveWriteError& moveError) {
        // Nothing is lost while the file stays: the next start reads the whole copy again.
        text += std::string("; ") + moveError.what();
    }
    engine::Log::Warning("save: " + text);
    AnalyticsParameters parameters = AppEventInfo::Base();
    parameters["Permission"] = AppEventInfo::Permission();
    parameters["Exception"] = "RepairedCopy";
    parameters["Message"] = text;
    AnalyticsService::LogEvent(AnalyticsEventNames::dev_LoadLocalDataError, parameters);
}

void LocalSaveManager::CheckClock() {
    int64_t lastLogin = account_.OnlyClientData.LastLoginGlobalUtcNowTimeSec;
    // A stamp of 0, the default, skips the check. With a stamp of 1000 a clock at 900 raises the
    // flag, while a clock at 1000 does not.
    if (lastLogin != 0 && TimeHelper::GetUtcNowSeconds() < lastLogin) {
        isClockRolledBack_ = true;
        AnalyticsParameters parameters = AppEventInfo::Base();
        parameters["ID"] = account_.UserData.UserID;
        AnalyticsService::LogEvent(AnalyticsEventNames::dev_HackingTimeData, parameters);
    }
}

// Returns true only when the store's write ended without an error; the exits before that write
// leave the save files as they were.
bool LocalSaveManager::WriteAccountFile() {
    if (isReadBlocked_) {
        // Writing now would replace a save that could not be read but may well be whole.
        ReportSaveError("Exception", SaveFilePath().string() + " could not be read, so it is not replaced");
        return false;
    }
    std::vector<uint8_t> bytes;
    const int32_t key = CipherKeyTable::GetSaveScrambleKey();
    try {
        bytes = EncodeAccount(account_, key);
    } catch (const std::exception& error) {
        ReportSaveError("SerializationException", error.what());
        return false;
    }
    // A file the next start would refuse must never replace the last good one.
    if (std::string refused = RefusalOf(bytes, key); !refused.empty()) {
        ReportSaveError("SerializationException",
                        SaveFilePath().string() + " not written, the reader would refuse it: " + refused);
        // ReportSaveError raises this flag only for the kind "Exception", so a refused file has to
        // set it here.
        isSaveFailed_ = true;
        return false;
    }
    try {
        std::error_code ec;
        std::filesystem::create_directories(SaveFolderPath(), ec);
        Store().Write(bytes);
        return true;
    } catch (const SaveWriteError& error) {
        ReportSaveError("Exception", error.what());
        return false;
    }
}

// DecodeAccount takes its bytes by value, so the unscrambling happens in a copy and the caller's
// buffer stays fit for writing.
std::string LocalSaveManager::RefusalOf(const std::vector<uint8_t>& bytes, int32_t scrambleKey) {
    try {
        (void)DecodeAccount(bytes, scrambleKey);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

void LocalSaveManager::ReportSaveError(const std::string& kind, const std::string& message) {
    // Analytics gets the first failure only, until ResetData; the flags below are still updated by
    // later calls.
    if (!isErrorReported_) {
        isErrorReported_ = true;
        AnalyticsParameters parameters = AppEventInfo::Base();
        parameters["Permission"] = AppEventInfo::Permission();
        parameters["Exception"] = kind;
        parameters["Message"] = message;
        parameters["SavePath"] = SaveFilePath().string();
        parameters["DeviceModel"] = AppEventInfo::DeviceModel();
        AnalyticsService::LogEvent(AnalyticsEventNames::dev_SaveLocalDataError, parameters);
    }
    if (kind == "Exception" && !message.empty()) {
        // The message text decides the case: if the store worded it differently, a full disk would
        // pass for an ordinary failed save.
        if (message.find("Disk full") != std::string::npos) {
            isDiskFull_ = true;
        } else {
            isSaveFailed_ = true;
        }
    }
}

}  // namespace kx
