#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/env/AppKinds.h"
#include "foundation/text/ITranslationTable.h"
#include "tables/IDerivedTableValues.h"
#include "tables/ITableFileSource.h"
#include "tables/TablePath.h"
#include "tables/TagBinaryReader.h"
#include "tables/TagRootData.h"

namespace kx {

class SoundTable;

// Owner of the loaded table set and publisher of the category singletons. It is the translation source
// of text lookup from the moment its root and string file are read (a binary load serves texts while
// its categories are still loading) until Release or a failed load. A load that meets a missing or
// damaged file keeps the reason in LastError() and publishes nothing.
class TagDataLoader : public ITranslationSource {
public:
    static constexpr const char* BinaryRootPath = "Exteral Resources/Tag/Binary/TagRoot";
    static constexpr const char* TextRootPath = "Assets/Exteral Resources/Tag/TagRoot.txt";
    static constexpr int32_t TotalCategoryCount = 19;

    // Reads the tables through the resource loader.
    TagDataLoader();
    explicit TagDataLoader(ITableFileSource& source);
    ~TagDataLoader() override;
    TagDataLoader(const TagDataLoader&) = delete;
    TagDataLoader& operator=(const TagDataLoader&) = delete;

    // Binary load at boot: the root and the string file now, then one category per step, then the
    // finishing step. Each answers false once the load has failed.
    bool LoadBinaryRoot(const std::string& rootPath, LanguageType language, bool editing,
                        uint8_t categoryByte);
    // Reads the next category file; false when no category is left or the load failed.
    bool LoadNextBinaryCategory();
    bool FinishBinaryLoad();
    // Everything at once, from the binary files or the text files.
    TagRootData* LoadBinaryAllSync(const std::string& rootPath, LanguageType language);
    TagRootData* LoadTextAll(LanguageType language, bool editing, uint8_t categoryByte);
    TagRootData* LoadText(const std::string& rootPath, LanguageType language, bool editing,
                          uint8_t categoryByte);
    TagRootData* ReloadBinaryStringTable(LanguageType language, bool editing, uint8_t categoryByte);
    TagRootData* ReloadTextStringTable(LanguageType language, bool editing, uint8_t categoryByte);

    void RegisterCategorySingletons();
    void UnregisterCategorySingletons();
    bool BuildDerivedCaches();
    void SetDerivedValues(IDerivedTableValues* derived) { m_Derived = derived; }

    DataCategory* GetCategory(std::string_view name) const;
    TagStringTable* GetStringTable() const override { return m_Root ? m_Root->StringTable() : nullptr; }
    TagRootData* Root() const { return m_Root.get(); }
    void Release();

    // Table tool: the whole set in binary form (stage and tutorial files first) or text form.
    bool SaveAllBinary(const std::string& rootPath, ITableFileSink& sink);
    bool SaveAllText(const std::string& rootPath, ITableFileSink& sink);
    bool SaveCategoryText(const std::string& name, ITableFileSink& sink);
    void PruneStageSet();
    bool AddCategory(std::unique_ptr<DataCategory> category);
    void SetText(LanguageType language, uint32_t uid, const std::string& text);
    void NoteHighestIndex(uint8_t categoryByte, uint32_t index);
    uint32_t CreateUID(uint8_t categoryByte);

    int32_t LoadedCategoryCount = 0;
    const std::string& RootPath() const { return m_RootPath; }
    const std::string& LastError() const { return m_LastError; }
    bool IsLoaded() const { return m_Published; }
    BuildMode LoadType() const { return m_LoadType; }
    ITableFileSource& Source() const { return *m_Source; }

private:
    // The string file of the loaded set, with the string table emptied for the new language; none (and the
    // error set) when nothing is loaded or the file is missing.
    std::optional<std::vector<uint8_t>> ReadStringFileForReload(LanguageType language, bool editing,
                                                                uint8_t categoryByte);
    bool Fail(const std::string& error);
    std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, bool root = false);
    bool Publish();

    std::unique_ptr<ITableFileSource> m_OwnedSource;
    ITableFileSource* m_Source;
    IDerivedTableValues* m_Derived = nullptr;
    std::string m_RootPath;
    std::unique_ptr<TagRootData> m_Root;
    std::unique_ptr<TagBinaryReader> m_Reader;
    // The binary root path split once, for the category files that follow the root one per frame.
    TablePath m_BinaryPath;
    std::map<uint8_t, uint32_t> m_HighestIndexByCategoryByte;
    size_t m_NextCategory = 0;
    std::string m_LastError;
    bool m_Published = false;
    std::unique_ptr<SoundTable> m_SoundTable;
    BuildMode m_LoadType = BuildMode::Release;
};

}  // namespace kx
