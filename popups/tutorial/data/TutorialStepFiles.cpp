/*
 * Fetches a tutorial's steps from its own file into the row and hands out the row's list by
 * reference. An empty list is the sign that a read is due, so a failed tutorial is tried again,
 * and logged again, at the next call. The file source is the one given to SetSource or else the
 * table loader's.
 */
#include "popups/tutorial/data/TutorialStepFiles.h"

#include <exception>

#include "engine/Log.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/ByteReader.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagDataLoader.h"

namespace kx {

std::string TutorialStepFiles::StepFilePath(uint32_t tutorialId) {
    return KXTutorialData::BinaryFilePath(tutorialId);
}

ITableFileSource* TutorialStepFiles::Source() {
    if (source_ != nullptr) {
        return source_;
    }
    TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
    return loader != nullptr ? &loader->Source() : nullptr;
}

const TutorialStepFiles::StepList& TutorialStepFiles::GetSequenceDataList(KXTutorialData& tutorial) {
    if (AppEnvironment::TableLoadType != BuildMode::Release || !tutorial.SequenceDataList.empty()) {
        return tutorial.SequenceDataList;
    }
    const std::string name = "tutorial " + std::to_string(tutorial.UID) + ": ";
    ITableFileSource* source = Source();
    if (source == nullptr) {
        engine::Log::Error(name + "no table files to read its steps from");
        return tutorial.SequenceDataList;
    }
    std::string path = StepFilePath(tutorial.UID);
    auto bytes = source->Read(path);
    if (!bytes) {
        // The plain path comes first; the name with the extension is a second try, and later log
        // lines then name that longer path.
        path += kExtension;
        bytes = source->Read(path);
    }
    if (!bytes) {
        engine::Log::Error(name + "step file \"" + path + "\" is missing; the tutorial is skipped");
        return tutorial.SequenceDataList;
    }
    try {
        ByteReader reader(*bytes, path);
        TagBinaryReader binary;
        TagDataLoader* loader = SingletonHelper<TagDataLoader>::Instance();
        binary.SetStringTable(loader != nullptr ? loader->GetStringTable() : nullptr);
        binary.ReadObjectHeader(reader);
        // Decoding goes into a fresh record, so a file that breaks off halfway leaves no partial
        // steps in the row, and of a good file the steps alone are taken over.
        KXTutorialData fresh;
        binary.ReadObject(reader, fresh);
        tutorial.SequenceDataList = std::move(fresh.SequenceDataList);
    } catch (const std::exception& error) {
        engine::Log::Error(name + "step file \"" + path + "\" is damaged (" + error.what() +
                           "); the tutorial is skipped");
        tutorial.SequenceDataList.clear();
    }
    return tutorial.SequenceDataList;
}

}  // namespace kx
