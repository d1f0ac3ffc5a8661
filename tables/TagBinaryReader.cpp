#include "tables/TagBinaryReader.h"

#include <algorithm>

#include "tables/TagBinaryValues.h"
#include "tables/TagClassInfo.h"
#include "tables/TagNames.h"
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

const TagType* TagBinaryReader::FindRowType(std::string_view typeName, const TagType* expected) {
    // Most records are of the type their list or map declares. A registered type keeps the class info
    // the registration built for it, so that type is known to be the one registered under its name.
    if (expected != nullptr && expected->CachedClassInfo() != nullptr && expected->IsRow() &&
        expected->Factory() != nullptr && SameName(expected->FullName(), typeName)) {
        return expected;
    }
    const TagType* type = nullptr;
    auto found = std::find_if(m_TypesFound.begin(), m_TypesFound.end(),
                              [&](const TagType* known) { return SameName(known->FullName(), typeName); });
    if (found != m_TypesFound.end()) {
        type = *found;
        // Records of a type come in runs (a list's elements, the records of a nested list in turn), so
        // the type just read moves to the front, where the next record most likely finds it.
        std::iter_swap(m_TypesFound.begin(), found);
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
    return type;
}

TagBinaryReader::NewRecord TagBinaryReader::CreateRecord(std::string_view typeName, const TagType* required) {
    const TagType* type = FindRowType(typeName, required);
    if (type == nullptr || (required != nullptr && !type->IsSameOrDerivedFrom(*required))) {
        return {};
    }
    return {type->Factory()(&m_Rows), TagClassInfoCache::GetInstance().GetClassInfo(type)};
}

std::unique_ptr<DataCategory> TagBinaryReader::ReadCategory(ByteReader& reader) {
    const std::string_view name = reader.ReadTextView("the category name");
    const std::string_view versionText = reader.ReadTextView("the category version text");
    const std::string_view typeName = reader.ReadTextView("the category type name");
    const TagType* type = FindRowType(typeName);
    std::unique_ptr<DataRow> row = type != nullptr ? type->Factory()(&m_Rows) : nullptr;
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
    ReadObject(reader, *result);
    return result;
}

std::pair<std::string, std::string> TagBinaryReader::ReadObjectHeader(ByteReader& reader) {
    std::string tag = reader.ReadText("the class tag name of a record header");
    std::string type = reader.ReadText("the type name of a record header");
    return {std::move(tag), std::move(type)};
}

void TagBinaryReader::ReadObject(ByteReader& reader, DataRow& row) {
    ReadMembers(reader, row, TagClassInfoCache::GetInstance().GetClassInfo(&row.GetTagType()), 0);
}

std::unique_ptr<DataRow> TagBinaryReader::ReadRecord(ByteReader& reader, const TagType& required, int depth) {
    reader.ReadTextView("the class tag name of a record header");
    const std::string_view typeName = reader.ReadTextView("the type name of a record header");
    NewRecord record = CreateRecord(typeName, &required);
    if (!record.row) {
        reader.Fail("a record of type " + required.FullName() + ", found \"" + std::string(typeName) + "\"");
    }
    ReadMembers(reader, *record.row, record.info, depth + 1);
    return std::move(record.row);
}

void TagBinaryReader::ReadMembers(ByteReader& reader, DataRow& row, const TagClassInfo* info, int depth) {
    if (depth > kMaxDepth) {
        reader.Fail("records nested at most " + std::to_string(kMaxDepth) + " deep");
    }
    if (info == nullptr) {
        reader.Fail("a table record type, found " + row.GetTagType().FullName());
    }
    // The places measured for the info's type hold for rows of exactly that type.
    char* const base = info->Type() == &row.GetTagType() ? reinterpret_cast<char*>(&row) : nullptr;
    for (const TagClassInfo::StoredMember& member : info->StoredMembers()) {
        if (member.slot.storage != TagPlainStorage::None && base != nullptr) {
            ReadBinaryInPlace(reader, member.slot.storage, base + member.slot.offset);
            continue;
        }
        const TagMemberAccessor& access = *member.access;
        switch (member.kind) {
            case TagPropertyType::Category:
                break;
            case TagPropertyType::Map: {
                const TagType* keyType = member.keyType;
                const TagType* valueType = member.elementType;
                if (keyType == nullptr || valueType == nullptr || !valueType->IsRow()) {
                    reader.Fail("a map member " + member.info->Name() +
                                " with registered key and record types");
                }
                const TagPropertyType keyKind = TagValueConverter::PropertyTypeOf(*keyType);
                access.Clear(row);
                const size_t count = reader.ReadCount("a map count");
                access.Reserve(row, count);
                for (size_t i = 0; i < count; ++i) {
                    TagScalar key = ReadBinaryScalar(reader, keyKind);
                    std::unique_ptr<DataRow> value = ReadRecord(reader, *valueType, depth);
                    if (!access.InsertEntry(row, key, std::move(value))) {
                        reader.Fail("a key not yet in map " + member.info->Name() + ", found " +
                                    TagValueConverter::ToText(key) + " again");
                    }
                }
                break;
            }
            case TagPropertyType::List: {
                const TagType* elementType = member.elementType;
                if (elementType == nullptr) {
                    reader.Fail("a list member " + member.info->Name() + " with a registered element type");
                }
                access.Clear(row);
                const size_t count = reader.ReadCount("a list count");
                access.Reserve(row, count);
                if (elementType->IsRow()) {
                    for (size_t i = 0; i < count; ++i) {
                        access.AppendRow(row, ReadRecord(reader, *elementType, depth));
                    }
                } else {
                    access.ReadBinaryElements(row, reader, count,
                                              TagValueConverter::PropertyTypeOf(*elementType));
                }
                break;
            }
            case TagPropertyType::Class: {
                const TagPropertyAttribute* attribute = member.info->Attribute();
                reader.ReadTextView("the stored name of a class member header");
                const std::string_view typeName =
                    reader.ReadTextView("the type name of a class member header");
                NewRecord record = attribute->ValueType != nullptr
                                       ? CreateRecord(typeName, attribute->ValueType)
                                       : NewRecord{};
                if (!record.row) {
                    reader.Fail("a record of type " + attribute->GetValueTypeFullName() + " for member " +
                                member.info->Name() + ", found \"" + std::string(typeName) + "\"");
                }
                ReadMembers(reader, *record.row, record.info, depth + 1);
                access.SetRow(row, std::move(record.row));
                break;
            }
            default:
                // Codes outside the kinds read nothing, as they take no bytes.
                if (IsKnownPropertyType(member.kind)) {
                    access.ReadBinary(row, reader, member.kind);
                }
                break;
        }
    }
    if (!info->TranslationTargets().empty()) {
        TagTranslations::Apply(*info, row, m_StringTable);
    }
}

TagRootData& TagBinaryReader::ResolveTranslations(TagRootData& root) {
    m_StringTable = root.StringTable();
    for (int32_t i = 0; i < root.GetCategoryCount(); ++i) {
        TagTranslations::ResolveRow(root.GetCategoryAt(i), m_StringTable);
    }
    return root;
}

}  // namespace kx
