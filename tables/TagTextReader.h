#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/TagRootData.h"

namespace kx {

class TagClassInfo;
class TagPropertyInfo;

// Reads the text table form. A value that does not convert, an unknown record type inside a list or map,
// or a repeated map key throws TagFormatError with the file, the line and column, and what was expected.
class TagTextReader {
public:
    // None when the text is cut short before the last category name.
    std::unique_ptr<TagRootData> ParseRoot(const std::string& text, LanguageType language, bool editing,
                                           uint8_t categoryByte, const std::string& fileName = {});
    bool LoadStringTableText(TagStringTable& table, const std::string& text,
                             const std::string& fileName = {});
    // None when the option header or the class header is malformed or names no category type.
    std::unique_ptr<DataCategory> ReadCategory(const std::string& text, const std::string& fileName = {});
    TagRootData& ResolveTranslations(TagRootData& root);

    const std::map<uint8_t, uint32_t>& GetHighestIndexPerCategory() const { return m_HighestIndex; }
    bool IsEditorMode() const { return m_Editing; }

private:
    struct Header {
        std::vector<std::string> Fields;
        size_t End = 0;
    };

    bool ReadHeader(size_t from, Header* header) const;
    size_t ReadObject(DataRow& row, size_t pos, int depth);
    size_t ReadMember(DataRow& row, const TagPropertyInfo& member, const Header& header, size_t pos,
                      int depth);
    size_t ReadMap(DataRow& row, const TagPropertyInfo& member, const TagType& keyType,
                   const TagType& valueType, size_t pos, int depth);
    size_t ReadRowList(DataRow& row, const TagPropertyInfo& member, const TagType& elementType, size_t pos,
                       int depth);
    size_t ReadValueList(DataRow& row, const TagPropertyInfo& member, const TagType& elementType, size_t pos);
    size_t SkipBlock(size_t from) const;
    size_t SkipWhitespace(size_t from) const;
    size_t FindUnescaped(char c, size_t from) const;
    void TrackUniqueId(uint32_t id);
    [[noreturn]] void Fail(size_t at, const std::string& expected) const;

    const std::string* m_Text = nullptr;
    std::string m_File;
    bool m_Editing = false;
    std::map<uint8_t, uint32_t> m_HighestIndex;
    const TagStringTable* m_StringTable = nullptr;
};

}  // namespace kx
