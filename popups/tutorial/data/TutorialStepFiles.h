#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/records/TutorialRecords.h"

namespace kx {

class ITableFileSource;

// The steps of a tutorial. Binary tables keep them out of the tutorial table, one file per tutorial; text
// tables hold them in the row already. A missing or damaged file is logged and leaves the tutorial without
// steps, so the tutorial ends at its first advance instead of blocking the game.
class TutorialStepFiles {
public:
    static constexpr const char* kExtension = KXTutorialData::ms_Ext;

    using StepList = std::vector<std::unique_ptr<KXTutorialSequenceData>>;

    static std::string StepFilePath(uint32_t tutorialId);
    // Reads the file once (while the row has no steps) and keeps the steps in the row.
    static const StepList& GetSequenceDataList(KXTutorialData& tutorial);
    // Where the files are read; none: the published table loader's source.
    static void SetSource(ITableFileSource* source) { source_ = source; }

private:
    static ITableFileSource* Source();
    static inline ITableFileSource* source_ = nullptr;
};

}  // namespace kx
