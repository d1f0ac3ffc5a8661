#pragma once

#include <string>

#include "tables/ByteWriter.h"
#include "tables/DataCategory.h"
#include "tables/ITableFileSource.h"
#include "tables/TagRootData.h"

namespace kx {

class TagClassInfo;
class TagPropertyInfo;

// Writes the binary table form that TagBinaryReader reads.
class TagBinaryWriter {
public:
    // The root file, every category file and the string file, all beside rootPath. False for no root,
    // an empty path, or a file that could not be written (the string file included).
    bool Save(TagRootData* root, const std::string& rootPath, ITableFileSink& sink);

    void WriteRoot(const TagRootData& root, ByteWriter& writer) const;
    void WriteCategory(const TagRootData& root, const DataCategory& category, ByteWriter& writer);
    // A stage or tutorial file: the record header, then the record.
    void WriteRecordFile(const DataRow& row, ByteWriter& writer);
    void WriteClassHeader(const TagClassInfo& info, ByteWriter& writer) const;
    // The body of a row at the top of a file; its own texts are not added to the string table.
    void WriteObject(ByteWriter& writer, const DataRow& row);

    void SetStringTable(TagStringTable* table) { m_StringTable = table; }
    static void PrepareAttributeHeaders(const TagClassInfo& info);

private:
    void WriteBody(ByteWriter& writer, const DataRow& row, bool nested);
    void WriteMember(ByteWriter& writer, const DataRow& row, const TagPropertyInfo& member, bool nested);
    void WriteRecord(ByteWriter& writer, const DataRow& row);
    std::string AddText(const std::string& text);

    TagStringTable* m_StringTable = nullptr;
};

}  // namespace kx
