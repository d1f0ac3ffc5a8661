#pragma once

#include <cstdint>
#include <string>

#include "tables/ITableFileSource.h"
#include "tables/TagRootData.h"

namespace kx {

class TagClassInfo;
class TagPropertyInfo;
class TagPropertyAttribute;

// Writes the text table form that TagTextReader reads.
class TagTextWriter {
public:
    // The root file, every category file and the string file beside rootPath. False for no root, an empty
    // path, or a file that could not be written (the string file included).
    bool Save(TagRootData* root, const std::string& rootPath, uint32_t options, ITableFileSink& sink);
    std::string ToText(const TagRootData& root) const;
    void WriteCategory(const TagRootData& root, DataCategory& category, std::string& builder, int depth);
    std::string CategoryToText(const TagRootData& root, DataCategory& category);

private:
    void Prepare(const TagClassInfo& info);
    std::string ValueText(const std::string& text);
    std::string WriteHeader(const TagPropertyAttribute& attribute, int depth) const;
    std::string WriteValue(const DataRow& row, const TagPropertyInfo& member, int depth);
    std::string WriteRecord(const DataRow& row, int depth);
    std::string WriteBody(const DataRow& row, const TagClassInfo& info, int depth);

    TagStringTable* m_StringTable = nullptr;
    bool m_Override = false;
    bool m_ConvertProperty = false;
    bool m_ConvertValue = false;
    bool m_UseConvertedHeaders = false;
    bool m_UseValueIds = false;
};

}  // namespace kx
