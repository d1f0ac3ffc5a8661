#include "tables/TagBinaryReader.h"

#include <algorithm>

#include "tables/TagBinaryValues.h"
#include "tables/TagClassInfo.h"
#include "tables/TagTranslations.h"
#include "tables/TagTypeRegistry.h"
#include "tables/TagValueConverter.h"

namespace kx {
namespace {
constexpr int kMaxDepth = 64;

}  // namespace

std::unique_ptr<TagRootData> TagBinaryReader::ReadRoot(ByteReader& reader, LanguageType language,
                                                       uint8_t categoryByte) {
    std::string name = reader.ReadText("the root name");
    uint32_t version = reader.ReadUInt32("the root version");
    size_t count = reader.ReadCount("the category count");
    auto root = std::make_unique<TagRootData>(name);
    root->Init(language, false, categoryByte);
    root->Version().Value = version;
    for (size_t i = 0; i < count; ++i) {
        root->CategoryNames().push_back(reader.ReadText("a category name"));
    }
    m_StringTable = root->StringTable();
    return root;
}

std::unique_ptr<DataRow> TagBinaryReader::CreateRow(const std::string& typeName) {
    const TagType* type = TagTypeRegistry::FindType(typeName);
    if (type == nullptr || !type->IsRow() || !type->Factory()) {
        return nullptr;
    }
    return type->Factory()(nullptr);
}

std::unique_ptr<DataRow> TagBinaryReader::CreateRowNamed(std::string_view typeName) {
    const TagType* type = nullptr;
    auto found = std::find_if(m_TypesFound.begin(), m_TypesFound.end(),
                              [&](const TagType* known) { return known->FullName() == typeName; });
    if (found != m_TypesFound.end()) {
        type = *found;
        // Records of a type come in runs (a list's elements, the records of a nested list in turn), so
        // the types last read are kept in front.
        std::rotate(m_TypesFound.begin(), found, found + 1);
    } else {
        type = TagTypeRegistry::FindType(typeName);
        // Only registered names are kept: a damaged file cannot grow the list with names of its own.
        if (type != nullptr) {
            m_TypesFound.insert(m_TypesFound.begin(), type);
        }
    }
    if (type == nullptr || !type->IsRow() || !type->Factory()) {
        return nullptr;
    }
    return type->Factory()(&m_Rows);
}

std::unique_ptr<DataCategory> TagBinaryReader::ReadCategory(ByteReader& reader) {
    const std::string_view name = reader.ReadTextView("the category name");
    const std::string_view versionText = reader.ReadTextView("the category version text");
    const std::string_view typeName = reader.ReadTextView("the category type name");
    std::unique_ptr<DataRow> row = CreateRowNamed(typeName);
    auto* category = dynamic_cast<DataCategory*>(row.get());
    if (category == nullptr) {
        return nullptr;
    }
    row.release();
    std::unique_ptr<DataCategory> result(category);
    result->Name = name;
    result->VersionText = versionText;
    reader.ReadTextView("the class tag name of a record header");
    reader.ReadTextView("the type name of a record header");
    ReadObject(reader, *result, 0);
    return result;
}

std::pair<std::string, std::string> TagBinaryReader::ReadObjectHeader(ByteReader& reader) {
    std::string tag = reader.ReadText("the class tag name of a record header");
    std::string type = reader.ReadText("the type name of a record header");
    return {std::move(tag), std::move(type)};
}

void TagBinaryReader::ReadObject(ByteReader& reader, DataRow& row) {
    ReadObject(reader, row, 0);
}

std::unique_ptr<DataRow> TagBinaryReader::ReadRecord(ByteReader& reader, const TagType* required, int depth) {
    reader.ReadTextView("the class tag name of a record header");
    const std::string_view typeName = reader.ReadTextView("the type name of a record header");
    std::unique_ptr<DataRow> record = CreateRowNamed(typeName);
    if (!record || (required != nullptr && !record->GetTagType().IsSameOrDerivedFrom(*required))) {
        reader.Fail("a record of type " + (required ? required->FullName() : std::string("DataRow")) +
                    ", found \"" + std::string(typeName) + "\"");
    }
    ReadObject(reader, *record, depth + 1);
    return record;
}

void TagBinaryReader::ReadObject(ByteReader& reader, DataRow& row, int depth) {
    if (depth > kMaxDepth) {
        reader.Fail("records nested at most " + std::to_string(kMaxDepth) + " deep");
    }
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&row.GetTagType());
    if (info == nullptr) {
        reader.Fail("a table record type, found " + row.GetTagType().FullName());
    }
    for (const TagPropertyInfo* member : info->StoredMembers()) {
        TagPropertyAttribute* attribute = member->Attribute();
        if (!IsKnownPropertyType(attribute->PropertyType)) {
            continue;
        }
        const TagMemberAccessor& access = member->Access();
        switch (attribute->PropertyType) {
            case TagPropertyType::Category:
                break;
            case TagPropertyType::Map: {
                auto* mapAttribute = dynamic_cast<TagMapPropertyAttribute*>(attribute);
                const TagType* keyType = mapAttribute ? mapAttribute->GetMapKeyType() : nullptr;
                const TagType* valueType = mapAttribute ? mapAttribute->GetMapValueType() : nullptr;
                if (keyType == nullptr || valueType == nullptr || !valueType->IsRow()) {
                    reader.Fail("a map member " + member->Name() + " with registered key and record types");
                }
                TagPropertyType keyKind = TagValueConverter::PropertyTypeOf(*keyType);
                access.Clear(row);
                size_t count = reader.ReadCount("a map count");
                access.Reserve(row, count);
                for (size_t i = 0; i < count; ++i) {
                    TagScalar key = ReadBinaryScalar(reader, keyKind);
                    std::unique_ptr<DataRow> value = ReadRecord(reader, valueType, depth);
                    if (!access.InsertEntry(row, key, std::move(value))) {
                        reader.Fail("a key not yet in map " + member->Name() + ", found " +
                                    TagValueConverter::ToText(key) + " again");
                    }
                }
                break;
            }
            case TagPropertyType::List: {
                auto* listAttribute = dynamic_cast<TagListPropertyAttribute*>(attribute);
                const TagType* elementType = listAttribute ? listAttribute->GetElementType() : nullptr;
                if (elementType == nullptr) {
                    reader.Fail("a list member " + member->Name() + " with a registered element type");
                }
                access.Clear(row);
                size_t count = reader.ReadCount("a list count");
                access.Reserve(row, count);
                if (elementType->IsRow()) {
                    for (size_t i = 0; i < count; ++i) {
                        access.AppendRow(row, ReadRecord(reader, elementType, depth));
                    }
                } else {
                    access.ReadBinaryElements(row, reader, count,
                                              TagValueConverter::PropertyTypeOf(*elementType));
                }
                break;
            }
            case TagPropertyType::Class: {
                reader.ReadTextView("the stored name of a class member header");
                const std::string_view typeName =
                    reader.ReadTextView("the type name of a class member header");
                std::unique_ptr<DataRow> record = CreateRowNamed(typeName);
                if (!record || attribute->ValueType == nullptr ||
                    !record->GetTagType().IsSameOrDerivedFrom(*attribute->ValueType)) {
                    reader.Fail("a record of type " + attribute->GetValueTypeFullName() + " for member " +
                                member->Name() + ", found \"" + std::string(typeName) + "\"");
                }
                ReadObject(reader, *record, depth + 1);
                access.SetRow(row, std::move(record));
                break;
            }
            default:
                access.ReadBinary(row, reader, attribute->PropertyType);
                break;
        }
    }
    TagTranslations::Apply(*info, row, m_StringTable);
}

TagRootData& TagBinaryReader::ResolveTranslations(TagRootData& root) {
    m_StringTable = root.StringTable();
    for (int32_t i = 0; i < root.GetCategoryCount(); ++i) {
        TagTranslations::ResolveRow(root.GetCategoryAt(i), m_StringTable);
    }
    return root;
}

}  // namespace kx
