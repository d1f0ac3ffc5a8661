#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "localserver/save/KXLocalData_Account.h"
#include "localserver/save/SaveFileFrame.h"
#include "localserver/save/SaveFileStore.h"

namespace kx {

// Holds the player's account for the whole process, reads it from the save file at start and writes it
// back on the frame after a change. A save file that cannot be parsed is never overwritten: it is moved
// aside and the backup (the previous whole save) is loaded when it is good.
class LocalSaveManager {
public:
    static constexpr const char* kFolderName = "Saves";
    static constexpr const char* kFileName = "account";
    static constexpr const char* kExtension = ".zsv";
    static constexpr const char* kChecksumKeyName = "userdbCrc";

    // The process-wide manager, made on first use.
    static LocalSaveManager& Get();

    // Uses the application's persistent data folder.
    void Init();
    void Init(const std::filesystem::path& persistentDataFolder);
    void ResetData();
    // Writes a pending change, then resets.
    void Release();
    void MarkDirty() { isDirty_ = true; }
    void Tick();
    void Save() { Tick(); }
    // Writes the account now, changed or not; true when the disk holds it (a purchase is confirmed to
    // the store only then).
    bool SaveNow() {
        isDirty_ = false;
        return WriteAccountFile();
    }
    // A pending change is written when the app goes to the background or quits.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // The load step, run to its end (the intro runs it after ResetData).
    void Load();
    // Load as a stepped routine for the intro's log-in preparation; it is done within its first step.
    engine::Routine LoadRoutine();

    KXLocalData_Account& GetAccount() { return account_; }
    const KXLocalData_Account& GetAccount() const { return account_; }

    bool IsDirty() const { return isDirty_; }
    bool IsLoadFailed() const { return isLoadFailed_; }
    bool IsClockRolledBack() const { return isClockRolledBack_; }
    bool IsDiskFull() const { return isDiskFull_; }
    bool IsSaveFailed() const { return isSaveFailed_; }
    bool IsErrorReported() const { return isErrorReported_; }
    // The save file could not be read for a passing reason (I/O): it is kept and nothing is written
    // over it until a later load reads it.
    bool IsReadBlocked() const { return isReadBlocked_; }
    // The load took the account from the backup file.
    bool IsRecoveredFromBackup() const { return isRecoveredFromBackup_; }
    // When the backup that the load took was written (the file's time); none when unknown.
    std::optional<std::filesystem::file_time_type> BackupSavedAt() const { return backupSavedAt_; }
    // One copy of the save file was damaged and the account came whole from the other.
    bool IsCopyRepaired() const { return isCopyRepaired_; }
    // Damaged files that the last load moved aside.
    const std::vector<std::filesystem::path>& DamagedFiles() const { return damagedFiles_; }
    // What was wrong with the damaged file, naming it; empty when nothing was.
    const std::string& LoadFailureText() const { return loadFailureText_; }

    int32_t LoadStepCount() const { return loadStepCount_; }
    int32_t LoadDoneCount() const { return loadDoneCount_; }

    void ClearDiskFullFlag() { isDiskFull_ = false; }
    void ClearSaveFailedFlag() { isSaveFailed_ = false; }

    std::filesystem::path SaveFolderPath() const;
    std::filesystem::path SaveFilePath() const;

    // The account as the file's bytes (JSON, then scrambled when the key is not 0, in the two-copy frame
    // of SaveFileFrame), and back; `isChecked` tells whether the file carried its checksum, `form` what
    // else the reader found.
    static std::vector<uint8_t> EncodeAccount(const KXLocalData_Account& account, int32_t scrambleKey);
    // Throws AccountFormatError, and nothing else.
    static KXLocalData_Account DecodeAccount(std::vector<uint8_t> bytes, int32_t scrambleKey,
                                             bool* isChecked = nullptr);
    static KXLocalData_Account DecodeAccount(std::vector<uint8_t> bytes, int32_t scrambleKey,
                                             SaveFileFrame::Form& form);

private:
    enum class ReadOutcome { Loaded, NoAccount, Damaged, IoError };

    // A save of a few years' play fits this; larger ones grow the buffer once or twice.
    static constexpr size_t kTypicalFileSize = 16384;

    ReadOutcome ReadAccountFile(const std::filesystem::path& path, SaveFileRead read);
    // Moves the file aside (or blocks writing when it cannot be moved), flags and reports the failure.
    ReadOutcome TakeAsDamaged(const std::filesystem::path& path, const std::string& kind,
                              const std::string& reason);
    void LoadInnerStep();
    // Moves the file with one damaged copy aside, so that the account read from the other copy is written
    // again without replacing the older backup.
    void RepairFromTheOtherCopy(const std::filesystem::path& path, const std::string& fault);
    // Why the reader would refuse these bytes; empty when it reads them.
    static std::string RefusalOf(const std::vector<uint8_t>& bytes, int32_t scrambleKey);
    bool WriteAccountFile();
    void CheckClock();
    void ReportSaveError(const std::string& kind, const std::string& message);
    SaveFileStore Store() const { return SaveFileStore(SaveFilePath()); }

    KXLocalData_Account account_;
    std::filesystem::path dataFolder_;
    bool isDirty_ = false;
    bool isLoadFailed_ = false;
    bool isClockRolledBack_ = false;
    bool isDiskFull_ = false;
    bool isSaveFailed_ = false;
    bool isErrorReported_ = false;
    bool isReadBlocked_ = false;
    bool isRecoveredFromBackup_ = false;
    bool isOlderFormLoaded_ = false;
    bool isCopyRepaired_ = false;
    std::optional<std::filesystem::file_time_type> backupSavedAt_;
    std::vector<std::filesystem::path> damagedFiles_;
    std::string loadFailureText_;
    int32_t loadStepCount_ = 0;
    int32_t loadDoneCount_ = 0;
};

}  // namespace kx
