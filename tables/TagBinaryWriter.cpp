#include "tables/TagBinaryWriter.h"

#include <stdexcept>

#include "tables/TablePath.h"
#include "tables/TagClassInfo.h"
#include "tables/TagHeaderTexts.h"
#include "tables/TagValueConverter.h"

namespace kx {
namespace {
const TagClassInfo& InfoOf(const DataRow& row) {
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&row.GetTagType());
    if (info == nullptr) {
        throw std::invalid_argument(row.GetTagType().FullName() + " is not a table record type");
    }
    return *info;
}

[[noreturn]] void Mismatch(const TagPropertyInfo& member) {
    throw std::invalid_argument("member " + member.Name() + " holds a value that does not match its kind");
}
}  // namespace

void TagBinaryWriter::PrepareAttributeHeaders(const TagClassInfo& info) {
    TagHeaderTexts::PreparePlain(info);
}

bool TagBinaryWriter::Save(TagRootData* root, const std::string& rootPath, ITableFileSink& sink) {
    if (root == nullptr || rootPath.empty()) {
        return false;
    }
    m_StringTable = root->StringTable();
    TablePath path = TablePath::Split(rootPath);
    ByteWriter rootWriter;
    WriteRoot(*root, rootWriter);
    if (!sink.Write(path.Join(path.Name + path.Extension), rootWriter.Bytes())) {
        return false;
    }
    for (int32_t i = 0; i < root->GetCategoryCount(); ++i) {
        const DataCategory& category = *root->GetCategoryAt(i);
        ByteWriter writer;
        WriteCategory(*root, category, writer);
        if (!sink.Write(path.CategoryFile(category.Name), writer.Bytes())) {
            return false;
        }
    }
    ByteWriter strings;
    if (m_StringTable == nullptr || !m_StringTable->WriteBinary(strings)) {
        return false;
    }
    return sink.Write(path.StringFile(), strings.Bytes());
}

void TagBinaryWriter::WriteRoot(const TagRootData& root, ByteWriter& writer) const {
    writer.WriteText(root.Name());
    writer.WriteUInt32(root.Version().Value);
    writer.WriteInt32(root.GetCategoryCount());
    for (int32_t i = 0; i < root.GetCategoryCount(); ++i) {
        writer.WriteText(root.GetCategoryAt(i)->Name);
    }
}

void TagBinaryWriter::WriteCategory(const TagRootData& root, const DataCategory& category,
                                    ByteWriter& writer) {
    m_StringTable = root.StringTable();
    const TagClassInfo& info = InfoOf(category);
    PrepareAttributeHeaders(info);
    writer.WriteText(category.Name);
    writer.WriteText(category.VersionText);
    writer.WriteText(category.GetTagType().FullName());
    WriteClassHeader(info, writer);
    WriteObject(writer, category);
}

void TagBinaryWriter::WriteRecordFile(const DataRow& row, ByteWriter& writer) {
    const TagClassInfo& info = InfoOf(row);
    PrepareAttributeHeaders(info);
    WriteClassHeader(info, writer);
    WriteObject(writer, row);
}

void TagBinaryWriter::WriteClassHeader(const TagClassInfo& info, ByteWriter& writer) const {
    writer.WriteText(info.GetClassAttribute()->Name);
    writer.WriteText(info.Type()->FullName());
}

void TagBinaryWriter::WriteObject(ByteWriter& writer, const DataRow& row) {
    WriteBody(writer, row, false);
}

void TagBinaryWriter::WriteBody(ByteWriter& writer, const DataRow& row, bool nested) {
    const TagClassInfo& info = InfoOf(row);
    PrepareAttributeHeaders(info);
    for (const TagPropertyInfo* member : info.Members()) {
        if (member->Attribute() != nullptr) {
            WriteMember(writer, row, *member, nested);
        }
    }
}

void TagBinaryWriter::WriteRecord(ByteWriter& writer, const DataRow& row) {
    const TagClassInfo& info = InfoOf(row);
    PrepareAttributeHeaders(info);
    WriteClassHeader(info, writer);
    WriteBody(writer, row, true);
}

std::string TagBinaryWriter::AddText(const std::string& text) {
    if (m_StringTable != nullptr) {
        m_StringTable->AddText(text);
    }
    return text;
}

void TagBinaryWriter::WriteMember(ByteWriter& writer, const DataRow& row, const TagPropertyInfo& member,
                                  bool nested) {
    const TagPropertyAttribute& attribute = *member.Attribute();
    const TagMemberAccessor& access = member.Access();
    switch (attribute.PropertyType) {
        case TagPropertyType::Category:
            return;
        case TagPropertyType::Map: {
            writer.WriteInt32(static_cast<int32_t>(access.Count(row)));
            for (size_t i = 0; i < access.Count(row); ++i) {
                const DataRow* value = access.RowAt(row, i);
                if (value == nullptr) {
                    Mismatch(member);
                }
                TagValueConverter::WriteBinaryValue(access.KeyAt(row, i), writer);
                WriteRecord(writer, *value);
            }
            return;
        }
        case TagPropertyType::List: {
            const auto& listAttribute = static_cast<const TagListPropertyAttribute&>(attribute);
            const TagType* element = listAttribute.ElementType;
            writer.WriteInt32(static_cast<int32_t>(access.Count(row)));
            for (size_t i = 0; i < access.Count(row); ++i) {
                if (element != nullptr && element->IsRow()) {
                    const DataRow* value = access.RowAt(row, i);
                    if (value == nullptr) {
                        Mismatch(member);
                    }
                    WriteRecord(writer, *value);
                } else if (element != nullptr && TagValueConverter::IsPlainValueType(*element)) {
                    TagValueConverter::WriteBinaryValue(access.ValueAt(row, i), writer);
                } else {
                    writer.WriteText(AddText(TagValueConverter::ToText(access.ValueAt(row, i))));
                }
            }
            return;
        }
        case TagPropertyType::Class: {
            const TagClassInfo* declared = TagClassInfoCache::GetInstance().GetClassInfo(attribute.ValueType);
            if (declared == nullptr) {
                Mismatch(member);
            }
            PrepareAttributeHeaders(*declared);
            writer.WriteText(attribute.Name);
            writer.WriteText(declared->Type()->FullName());
            const DataRow* value = access.GetRow(row);
            // The layout has no mark for an absent record: write the declared type's defaults instead.
            std::unique_ptr<DataRow> placeholder;
            if (value == nullptr) {
                placeholder = declared->Type()->Factory() ? declared->Type()->Factory()(nullptr) : nullptr;
                if (!placeholder) {
                    Mismatch(member);
                }
                value = placeholder.get();
            }
            for (const TagPropertyInfo* inner : declared->Members()) {
                if (inner->Attribute() != nullptr) {
                    WriteMember(writer, *value, *inner, true);
                }
            }
            return;
        }
        default:
            break;
    }
    TagScalar value = member.GetValue(row);
    switch (attribute.PropertyType) {
        case TagPropertyType::Int:
        case TagPropertyType::Enum:
            if (!std::holds_alternative<int32_t>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::Int64:
            if (!std::holds_alternative<int64_t>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::UInt:
        case TagPropertyType::UniqueID:
        case TagPropertyType::Translation:
            if (!std::holds_alternative<uint32_t>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::UInt64:
            if (!std::holds_alternative<uint64_t>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::Float:
            if (!std::holds_alternative<float>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::Double:
            if (!std::holds_alternative<double>(value)) {
                Mismatch(member);
            }
            break;
        case TagPropertyType::Bool:
            if (!std::holds_alternative<bool>(value)) {
                Mismatch(member);
            }
            break;
        default:
            if (!IsTextPropertyType(attribute.PropertyType) || !std::holds_alternative<std::string>(value)) {
                Mismatch(member);
            }
            writer.WriteText(nested ? AddText(std::get<std::string>(value)) : std::get<std::string>(value));
            return;
    }
    TagValueConverter::WriteBinaryValue(value, writer);
}

}  // namespace kx
