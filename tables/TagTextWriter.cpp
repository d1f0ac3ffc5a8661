#include "tables/TagTextWriter.h"

#include "tables/TablePath.h"
#include "tables/TagClassInfo.h"
#include "tables/TagHeaderTexts.h"
#include "tables/TagTextEscape.h"
#include "tables/TagUID.h"
#include "tables/TagValueConverter.h"

namespace kx {
namespace {
std::string Tabs(int depth) {
    return std::string(static_cast<size_t>(depth < 0 ? 0 : depth), '\t');
}
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}
bool Has(uint32_t options, uint32_t bit) {
    return (options & bit) == bit;
}
}  // namespace

bool TagTextWriter::Save(TagRootData* root, const std::string& rootPath, uint32_t options,
                         ITableFileSink& sink) {
    if (root == nullptr || rootPath.empty()) {
        return false;
    }
    m_StringTable = root->StringTable();
    m_Override = Has(options, DataOffsetConstants::UseSaveOptions);
    if (m_Override) {
        m_ConvertProperty = Has(options, DataOffsetConstants::ConvertPropString);
        m_ConvertValue = Has(options, DataOffsetConstants::ConvertValueString);
    }
    TablePath path = TablePath::Split(rootPath);
    if (!sink.Write(path.Join(path.Name + path.Extension), Bytes(ToText(*root)))) {
        return false;
    }
    for (int32_t i = 0; i < root->GetCategoryCount(); ++i) {
        DataCategory& category = *root->GetCategoryAt(i);
        std::string builder;
        WriteCategory(*root, category, builder, 0);
        if (!sink.Write(path.CategoryFile(category.Name), Bytes(builder))) {
            return false;
        }
    }
    if (m_StringTable == nullptr || !m_StringTable->IsEditing()) {
        return false;
    }
    return sink.Write(path.StringFile(), Bytes(m_StringTable->ToText()));
}

std::string TagTextWriter::ToText(const TagRootData& root) const {
    std::string out = "{\n";
    out += "\t\"Name\":\"" + root.Name() + "\"\n";
    out += "\t\"Version\":" + std::to_string(root.Version().Value) + "\n";
    out += "\t\"CategoryCount\":" + std::to_string(root.GetCategoryCount()) + "\n";
    out += "\t\"CategoryList\":\n";
    out += "\t{\n";
    for (int32_t i = 0; i < root.GetCategoryCount(); ++i) {
        out += "\t\t\"" + root.GetCategoryAt(i)->Name + "\"\n";
    }
    out += "\t}\n";
    out += "}\n";
    return out;
}

std::string TagTextWriter::CategoryToText(const TagRootData& root, DataCategory& category) {
    std::string builder;
    WriteCategory(root, category, builder, 0);
    return builder;
}

void TagTextWriter::WriteCategory(const TagRootData& root, DataCategory& category, std::string& builder,
                                  int depth) {
    m_StringTable = root.StringTable();
    builder += "<CategoryOptionData:" + category.Name + "$" + category.VersionText + "$" +
               category.GetTagType().FullName() + ">\n";
    builder += "{\n";
    if (m_Override) {
        if (m_ConvertProperty) {
            category.Options |= DataOffsetConstants::ConvertPropString;
        }
        if (m_ConvertValue) {
            category.Options |= DataOffsetConstants::ConvertValueString;
        }
    }
    bool convertProperty = Has(category.Options, DataOffsetConstants::ConvertPropString);
    bool convertValue = Has(category.Options, DataOffsetConstants::ConvertValueString);
    builder += std::string("\t<IsUseConvertPropString:") + (convertProperty ? "True" : "False") + ">\n";
    builder += std::string("\t<IsUseConvertValueString:") + (convertValue ? "True" : "False") + ">\n";
    builder += "}\n";
    m_UseConvertedHeaders = convertProperty;
    m_UseValueIds = convertValue;
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&category.GetTagType());
    if (info == nullptr) {
        return;
    }
    Prepare(*info);
    const TagClassAttribute& classAttribute = *info->GetClassAttribute();
    builder += Tabs(depth) + "<" + classAttribute.NameText + "$" + classAttribute.ValueTypeText + "$$>\n";
    builder += WriteBody(category, *info, depth);
}

void TagTextWriter::Prepare(const TagClassInfo& info) {
    if (m_UseConvertedHeaders) {
        TagHeaderTexts::PrepareConverted(info, m_StringTable);
    } else {
        TagHeaderTexts::PreparePlain(info);
    }
}

std::string TagTextWriter::ValueText(const std::string& text) {
    if (!m_UseValueIds) {
        return text;
    }
    return std::to_string(m_StringTable != nullptr ? m_StringTable->AddText(text) : TagStringTable::NoId);
}

std::string TagTextWriter::WriteHeader(const TagPropertyAttribute& attribute, int depth) const {
    if (const auto* map = dynamic_cast<const TagMapPropertyAttribute*>(&attribute)) {
        return Tabs(depth) + "<" + map->NameText + "$" + map->ValueTypeText + "$" + map->MapKeyTypeText +
               "$" + map->MapValueTypeText + ">";
    }
    if (const auto* list = dynamic_cast<const TagListPropertyAttribute*>(&attribute)) {
        return Tabs(depth) + "<" + list->NameText + "$" + list->ValueTypeText + "$" + list->ElementTypeText +
               "$>";
    }
    return Tabs(depth) + "<" + attribute.NameText + "$" + attribute.ValueTypeText + "$$>";
}

std::string TagTextWriter::WriteBody(const DataRow& row, const TagClassInfo& info, int depth) {
    std::string out = Tabs(depth) + "{\n";
    for (const TagPropertyInfo* member : info.Members()) {
        if (member->Attribute() == nullptr) {
            continue;
        }
        out += WriteHeader(*member->Attribute(), depth + 1) + "\n";
        out += WriteValue(row, *member, depth + 1) + "\n";
    }
    out += Tabs(depth) + "}\n";
    return out;
}

// A record inside a list or map: its own class header, then its body.
std::string TagTextWriter::WriteRecord(const DataRow& row, int depth) {
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&row.GetTagType());
    if (info == nullptr) {
        return Tabs(depth) + "{\n" + Tabs(depth) + "}\n";
    }
    Prepare(*info);
    return WriteHeader(*info->GetClassAttribute(), depth) + "\n" + WriteBody(row, *info, depth);
}

std::string TagTextWriter::WriteValue(const DataRow& row, const TagPropertyInfo& member, int depth) {
    const TagPropertyAttribute& attribute = *member.Attribute();
    const TagMemberAccessor& access = member.Access();
    switch (attribute.PropertyType) {
        case TagPropertyType::Category:
            return {};
        case TagPropertyType::Map: {
            std::string out = Tabs(depth) + "{\n";
            for (size_t i = 0; i < access.Count(row); ++i) {
                out += Tabs(depth + 1) + "[\n";
                out += Tabs(depth + 2) + TagValueConverter::ToText(access.KeyAt(row, i)) + ",\n";
                if (const DataRow* value = access.RowAt(row, i)) {
                    out += WriteRecord(*value, depth + 2) + "\n";
                }
                out += Tabs(depth + 1) + "]\n";
            }
            return out + Tabs(depth) + "}\n";
        }
        case TagPropertyType::List: {
            const auto& list = static_cast<const TagListPropertyAttribute&>(attribute);
            std::string out = Tabs(depth) + "{\n";
            for (size_t i = 0; i < access.Count(row); ++i) {
                if (list.ElementType != nullptr && list.ElementType->IsRow()) {
                    if (const DataRow* element = access.RowAt(row, i)) {
                        out += WriteRecord(*element, depth + 1) + "\n";
                    }
                } else if (list.ElementType != nullptr &&
                           TagValueConverter::IsPlainValueType(*list.ElementType)) {
                    out += Tabs(depth + 1) + "{" + TagValueConverter::ToText(access.ValueAt(row, i)) + "}\n";
                } else {
                    std::string text = TagValueConverter::ToText(access.ValueAt(row, i));
                    out += Tabs(depth + 1) + "{\"" + EscapeQuoted(ValueText(text)) + "\"}\n";
                }
            }
            return out + Tabs(depth) + "}\n";
        }
        case TagPropertyType::Class: {
            const TagClassInfo* declared = TagClassInfoCache::GetInstance().GetClassInfo(attribute.ValueType);
            const DataRow* value = access.GetRow(row);
            if (declared == nullptr || value == nullptr) {
                return Tabs(depth) + "{\n" + Tabs(depth) + "}\n";
            }
            Prepare(*declared);
            return WriteBody(*value, *declared, depth);
        }
        default:
            break;
    }
    if (!IsKnownPropertyType(attribute.PropertyType)) {
        return {};
    }
    TagScalar value = member.GetValue(row);
    if (IsTextPropertyType(attribute.PropertyType)) {
        const auto* text = std::get_if<std::string>(&value);
        return Tabs(depth) + "{\"" + (text ? EscapeQuoted(ValueText(*text)) : std::string()) + "\"}\n";
    }
    if (attribute.PropertyType == TagPropertyType::Enum) {
        const auto* number = std::get_if<int32_t>(&value);
        return Tabs(depth) + "{" + (number ? TagValueConverter::EnumText(attribute.ValueType, *number) : "") +
               "}\n";
    }
    return Tabs(depth) + "{" + TagValueConverter::ToText(value) + "}\n";
}

}  // namespace kx
