#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/ByteReader.h"
#include "tables/DataCategory.h"
#include "tables/TagRootData.h"
#include "tables/TagRowBlocks.h"
#include "tables/TagStringTable.h"

namespace kx {

class TagClassInfo;

// Reads the binary table form. Damage (a short file, a count past the end, an unknown record type, a
// repeated map key) throws TagFormatError naming the file, the byte offset and what was expected.
class TagBinaryReader {
public:
    TagBinaryReader() { m_TypesFound.reserve(kTypesFoundRoom); }

    std::unique_ptr<TagRootData> ReadRoot(ByteReader& reader, LanguageType language, uint8_t categoryByte);
    bool ReadStringFile(TagStringTable& table, ByteReader& reader) { return table.ReadBinary(reader); }
    // None when the file names no registered category type.
    std::unique_ptr<DataCategory> ReadCategory(ByteReader& reader);
    std::pair<std::string, std::string> ReadObjectHeader(ByteReader& reader);
    void ReadObject(ByteReader& reader, DataRow& row);
    // A record of a registered type created through its constructor without arguments; none otherwise.
    static std::unique_ptr<DataRow> CreateRow(const std::string& typeName);

    TagRootData& ResolveTranslations(TagRootData& root);
    void SetStringTable(const TagStringTable* table) { m_StringTable = table; }

private:
    // A record made in the reader's blocks, with the class info it is read by.
    struct NewRecord {
        std::unique_ptr<DataRow> row;
        const TagClassInfo* info = nullptr;
    };

    void ReadMembers(ByteReader& reader, DataRow& row, const TagClassInfo* info, int depth);
    std::unique_ptr<DataRow> ReadRecord(ByteReader& reader, const TagType& required, int depth);
    // The registered record type of a name read from the file, none when there is no such type or it
    // cannot be made. A file names few types many times, so the types found are kept and a repeat costs
    // no registry lookup.
    const TagType* FindRowType(std::string_view typeName, const TagType* expected = nullptr);
    // None when the name is no record type of `required` (none: any record type).
    NewRecord CreateRecord(std::string_view typeName, const TagType* required);

    // About as many record types as a table set names.
    static constexpr size_t kTypesFoundRoom = 64;

    const TagStringTable* m_StringTable = nullptr;
    std::vector<const TagType*> m_TypesFound;
    // The records read lie side by side here.
    TagRowBlocks m_Rows;
};

}  // namespace kx
