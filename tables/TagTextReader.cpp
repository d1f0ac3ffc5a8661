#include "tables/TagTextReader.h"

#include "tables/TagBinaryReader.h"
#include "tables/TagClassInfo.h"
#include "tables/TagFormatError.h"
#include "tables/TagTextEscape.h"
#include "tables/TagTranslations.h"
#include "tables/TagTypeRegistry.h"
#include "tables/TagUID.h"
#include "tables/TagValueConverter.h"

namespace kx {
namespace {
constexpr int kMaxDepth = 64;
constexpr size_t npos = std::string::npos;

bool IsSpace(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        fields.push_back(text.substr(start, at == npos ? npos : at - start));
        if (at == npos) {
            return fields;
        }
        start = at + 1;
    }
}

// Reads the unsigned decimal right at from; npos when there is none.
bool ReadUInt(const std::string& text, size_t from, uint32_t* value) {
    uint64_t v = 0;
    size_t p = from;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        v = v * 10 + static_cast<uint64_t>(text[p] - '0');
        if (v > 0xFFFFFFFFull) {
            return false;
        }
        ++p;
    }
    *value = static_cast<uint32_t>(v);
    return p != from;
}

std::string ReadQuoted(const std::string& text, size_t from, size_t* close) {
    size_t open = text.find('"', from);
    if (open == npos) {
        *close = text.size();
        return {};
    }
    size_t end = text.find('"', open + 1);
    *close = end == npos ? text.size() : end;
    return text.substr(open + 1, *close - open - 1);
}
}  // namespace

void TagTextReader::Fail(size_t at, const std::string& expected) const {
    throw TagFormatError(m_File, TextPosition(*m_Text, at), expected);
}

std::unique_ptr<TagRootData> TagTextReader::ParseRoot(const std::string& text, LanguageType language,
                                                      bool editing, uint8_t categoryByte,
                                                      const std::string& fileName) {
    m_Text = &text;
    m_File = fileName;
    m_Editing = editing;
    size_t p = text.find('{');
    if (p == npos) {
        return nullptr;
    }
    size_t key = text.find("\"Name\":", p);
    if (key == npos) {
        return nullptr;
    }
    size_t close = 0;
    std::string name = ReadQuoted(text, key + 7, &close);
    key = text.find("\"Version\":", close);
    uint32_t version = 0;
    if (key == npos || !ReadUInt(text, key + 10, &version)) {
        Fail(key == npos ? text.size() : key + 10,
             "the version as an unsigned decimal right after \"Version\":");
    }
    key = text.find("\"CategoryCount\":", key + 10);
    uint32_t count = 0;
    if (key == npos || !ReadUInt(text, key + 16, &count)) {
        Fail(key == npos ? text.size() : key + 16, "the category count right after \"CategoryCount\":");
    }
    key = text.find("\"CategoryList\"", key + 16);
    if (key == npos) {
        return nullptr;
    }
    size_t brace = text.find('{', key);
    if (brace == npos) {
        return nullptr;
    }
    p = brace + 1;
    auto root = std::make_unique<TagRootData>(name);
    root->Init(language, editing, categoryByte);
    root->Version().Value = version;
    root->CategoryNames().clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::string category = ReadQuoted(text, p, &close);
        p = close + 1;
        if (p >= text.size()) {
            return nullptr;
        }
        root->CategoryNames().push_back(category);
    }
    m_StringTable = root->StringTable();
    return root;
}

bool TagTextReader::LoadStringTableText(TagStringTable& table, const std::string& text,
                                        const std::string& fileName) {
    return table.ParseText(text, fileName);
}

bool TagTextReader::ReadHeader(size_t from, Header* header) const {
    const std::string& text = *m_Text;
    size_t open = text.find('<', from);
    if (open == npos) {
        return false;
    }
    size_t close = text.find('>', open + 1);
    if (close == npos) {
        return false;
    }
    header->Fields = Split(text.substr(open + 1, close - open - 1), '$');
    header->End = close + 1;
    return true;
}

std::unique_ptr<DataCategory> TagTextReader::ReadCategory(const std::string& text,
                                                          const std::string& fileName) {
    m_Text = &text;
    m_File = fileName;
    size_t open = text.find('<');
    size_t close = open == npos ? npos : text.find('>', open + 1);
    if (close == npos) {
        return nullptr;
    }
    std::string optionText = text.substr(open + 1, close - open - 1);
    for (size_t at; (at = optionText.find("CategoryOptionData:")) != npos;) {
        optionText.erase(at, 19);
    }
    std::vector<std::string> option = Split(optionText, '$');
    if (option.size() != 3) {
        return nullptr;
    }
    size_t brace = text.find('{', close);
    size_t s = brace == npos ? npos : SkipWhitespace(brace + 1);
    size_t e = s == npos ? npos : text.find('}', s);
    if (e == npos || e == s) {
        return nullptr;
    }
    uint32_t options = 0;
    std::string item;
    for (size_t i = s; i < e; ++i) {
        char c = text[i];
        if (c == '<') {
            item.clear();
        } else if (c == '>') {
            auto evaluate = [&](const char* key, uint32_t bit) {
                std::string rest = item;
                rest.erase(0, rest.find(key) + std::string(key).size());
                if (!rest.empty() && rest.front() == ':') {
                    rest.erase(0, 1);
                }
                try {
                    if (std::get<bool>(TagValueConverter::ConvertElement(TagType::Bool(), rest))) {
                        options |= bit;
                    }
                } catch (const TagConversionError& error) {
                    Fail(i, std::string("True or False for ") + key + ", found \"" + rest + "\"");
                }
            };
            if (item.find("IsUseConvertPropString") != npos) {
                evaluate("IsUseConvertPropString", DataOffsetConstants::ConvertPropString);
            } else if (item.find("IsUseConvertValueString") != npos) {
                evaluate("IsUseConvertValueString", DataOffsetConstants::ConvertValueString);
            }
            item.clear();
        } else {
            item.push_back(c);
        }
    }
    Header classHeader;
    if (!ReadHeader(e, &classHeader) || classHeader.Fields.size() != 4) {
        return nullptr;
    }
    std::unique_ptr<DataRow> row = TagBinaryReader::CreateRow(classHeader.Fields[1]);
    auto* category = dynamic_cast<DataCategory*>(row.get());
    if (category == nullptr) {
        return nullptr;
    }
    row.release();
    std::unique_ptr<DataCategory> result(category);
    result->VersionText = option[1];
    result->Options = options;
    result->Name = option[0];
    ReadObject(*result, classHeader.End, 0);
    return result;
}

size_t TagTextReader::SkipWhitespace(size_t from) const {
    const std::string& text = *m_Text;
    while (from < text.size() && IsSpace(text[from])) {
        ++from;
    }
    return from < text.size() ? from : npos;
}

size_t TagTextReader::FindUnescaped(char c, size_t from) const {
    const std::string& text = *m_Text;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            ++i;
        } else if (text[i] == c) {
            return i;
        }
    }
    return npos;
}

size_t TagTextReader::SkipBlock(size_t from) const {
    const std::string& text = *m_Text;
    size_t i = FindUnescaped('{', from);
    if (i == npos) {
        return text.size();
    }
    int depth = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            ++i;
        } else if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

void TagTextReader::TrackUniqueId(uint32_t id) {
    uint8_t byte = TagUID::CategoryByte(id);
    uint32_t index = TagUID::Index(id);
    auto [it, added] = m_HighestIndex.emplace(byte, index);
    if (!added && index > it->second) {
        it->second = index;
    }
}

size_t TagTextReader::ReadObject(DataRow& row, size_t pos, int depth) {
    const std::string& text = *m_Text;
    if (depth > kMaxDepth) {
        Fail(pos, "records nested at most " + std::to_string(kMaxDepth) + " deep");
    }
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&row.GetTagType());
    if (info == nullptr) {
        Fail(pos, "a table record type, found " + row.GetTagType().FullName());
    }
    while (pos < text.size()) {
        auto c = static_cast<unsigned char>(text[pos]);
        if (c <= 59) {
            ++pos;
            continue;
        }
        if (c == '}' || c == ']') {
            ++pos;
            break;
        }
        if (c != '<') {
            ++pos;
            continue;
        }
        Header header;
        if (!ReadHeader(pos, &header) || header.Fields.size() != 4) {
            ++pos;
            continue;
        }
        pos = header.End;
        const TagPropertyInfo* member = info->FindProperty(header.Fields[0]);
        if (member == nullptr) {
            pos = SkipBlock(pos);
        } else if (member->Attribute() == nullptr) {
            size_t close = FindUnescaped('}', pos);
            pos = close == npos ? text.size() : close + 1;
        } else {
            pos = ReadMember(row, *member, header, pos, depth);
        }
    }
    TagTranslations::Apply(*info, row, m_StringTable);
    return pos;
}

size_t TagTextReader::ReadMember(DataRow& row, const TagPropertyInfo& member, const Header& header,
                                 size_t pos, int depth) {
    const std::string& text = *m_Text;
    TagPropertyAttribute& attribute = *member.Attribute();
    switch (attribute.PropertyType) {
        case TagPropertyType::Category:
            return pos;
        case TagPropertyType::Map: {
            const TagType* mapType = TagTypeRegistry::FindType(header.Fields[1]);
            const TagType* keyType = TagTypeRegistry::FindType(header.Fields[2]);
            const TagType* valueType = TagTypeRegistry::FindType(header.Fields[3]);
            if (mapType == nullptr || keyType == nullptr || valueType == nullptr) {
                Fail(pos, "registered map, key and value types for " + member.Name());
            }
            return ReadMap(row, member, *keyType, *valueType, pos, depth);
        }
        case TagPropertyType::List: {
            const TagType* listType = TagTypeRegistry::FindType(header.Fields[1]);
            const TagType* elementType = TagTypeRegistry::FindType(header.Fields[2]);
            if (listType == nullptr || elementType == nullptr) {
                Fail(pos, "registered list and element types for " + member.Name());
            }
            member.Access().Clear(row);
            if (elementType->IsRow()) {
                return ReadRowList(row, member, *elementType, pos, depth);
            }
            return ReadValueList(row, member, *elementType, pos);
        }
        case TagPropertyType::Class: {
            std::unique_ptr<DataRow> record = TagBinaryReader::CreateRow(header.Fields[1]);
            if (!record) {
                return SkipBlock(pos);
            }
            pos = ReadObject(*record, pos, depth + 1);
            member.Access().SetRow(row, std::move(record));
            return pos;
        }
        default:
            break;
    }
    bool quoted = IsTextPropertyType(attribute.PropertyType);
    size_t open = quoted ? text.find("{\"", pos) : text.find('{', pos);
    if (open == npos) {
        return text.size();
    }
    size_t start = open + (quoted ? 2 : 1);
    size_t close = npos;
    if (quoted) {
        for (size_t i = start; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && IsEscapable(text[i + 1])) {
                ++i;
            } else if (text[i] == '"' && text[i + 1] == '}') {
                close = i;
                break;
            }
        }
    } else {
        close = text.find('}', start);
    }
    if (close == npos) {
        Fail(open, std::string("the end of the value block of ") + member.Name());
    }
    std::string value = text.substr(start, close - start);
    TagScalar converted;
    try {
        converted = TagValueConverter::ConvertProperty(member, quoted ? Unescape(value) : value);
    } catch (const TagConversionError& error) {
        Fail(start, std::string(error.what()) + " for " + member.Name());
    }
    if (attribute.PropertyType == TagPropertyType::UniqueID && m_Editing) {
        if (const auto* id = std::get_if<uint32_t>(&converted)) {
            TrackUniqueId(*id);
        }
    }
    member.SetValue(row, converted);
    return close + (quoted ? 2 : 1);
}

size_t TagTextReader::ReadMap(DataRow& row, const TagPropertyInfo& member, const TagType& keyType,
                              const TagType& valueType, size_t pos, int depth) {
    const std::string& text = *m_Text;
    size_t open = text.find('{', pos);
    if (open == npos) {
        return text.size();
    }
    member.Access().Clear(row);
    pos = open + 1;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '}') {
            return pos + 1;
        }
        if (c != '[') {
            ++pos;
            continue;
        }
        size_t keyStart = SkipWhitespace(pos + 1);
        if (keyStart == npos) {
            return text.size();
        }
        // The digits of the key up to its comma, with the sign of a negative key.
        std::string keyText;
        size_t p = keyStart;
        for (; p < text.size() && text[p] != ','; ++p) {
            if ((text[p] >= '0' && text[p] <= '9') || (text[p] == '-' && keyText.empty())) {
                keyText.push_back(text[p]);
            }
        }
        if (p >= text.size() || keyText.empty() || keyText == "-") {
            Fail(keyStart, "a map key of digits followed by a comma");
        }
        TagScalar key;
        try {
            key = TagValueConverter::ConvertElement(keyType, keyText);
        } catch (const TagConversionError& error) {
            Fail(keyStart, std::string(error.what()) + " as a key of " + member.Name());
        }
        if (!valueType.IsRow()) {
            Fail(keyStart, "record values in map " + member.Name());
        }
        Header header;
        if (!ReadHeader(p + 1, &header) || header.Fields.size() != 4) {
            Fail(p + 1, "the class header <Tag$Type$$> of a map value");
        }
        std::unique_ptr<DataRow> value = TagBinaryReader::CreateRow(header.Fields[1]);
        if (!value || !value->GetTagType().IsSameOrDerivedFrom(valueType)) {
            Fail(p + 1, "a record of type " + valueType.FullName() + ", found \"" + header.Fields[1] + "\"");
        }
        pos = ReadObject(*value, header.End, depth + 1);
        if (!member.Access().InsertEntry(row, key, std::move(value))) {
            Fail(keyStart, "a key not yet in map " + member.Name() + ", found " + keyText + " again");
        }
        size_t next = SkipWhitespace(pos);
        if (next == npos) {
            return text.size();
        }
        pos = text[next] == ']' ? next + 1 : next;
    }
    return pos;
}

size_t TagTextReader::ReadRowList(DataRow& row, const TagPropertyInfo& member, const TagType& elementType,
                                  size_t pos, int depth) {
    const std::string& text = *m_Text;
    size_t open = text.find('{', pos);
    if (open == npos) {
        return text.size();
    }
    pos = open + 1;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '}') {
            return pos + 1;
        }
        if (c != '<') {
            ++pos;
            continue;
        }
        Header header;
        if (!ReadHeader(pos, &header) || header.Fields.size() != 4) {
            Fail(pos, "the class header <Tag$Type$$> of an element of " + member.Name());
        }
        std::unique_ptr<DataRow> element = TagBinaryReader::CreateRow(header.Fields[1]);
        if (!element || !element->GetTagType().IsSameOrDerivedFrom(elementType)) {
            Fail(pos, "a record of type " + elementType.FullName() + ", found \"" + header.Fields[1] + "\"");
        }
        pos = ReadObject(*element, header.End, depth + 1);
        member.Access().AppendRow(row, std::move(element));
    }
    return pos;
}

size_t TagTextReader::ReadValueList(DataRow& row, const TagPropertyInfo& member, const TagType& elementType,
                                    size_t pos) {
    const std::string& text = *m_Text;
    size_t open = text.find('{', pos);
    if (open == npos) {
        return pos;
    }
    pos = open + 1;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '}') {
            return pos + 1;
        }
        if (c != '{') {
            ++pos;
            continue;
        }
        size_t close = FindUnescaped('}', pos + 1);
        if (close == npos) {
            Fail(pos, "the \"}\" that ends an element of " + member.Name());
        }
        std::string content = text.substr(pos + 1, close - pos - 1);
        if (TagValueConverter::IsTextType(elementType)) {
            if (content.size() >= 2 && content.front() == '"') {
                content = content.substr(1, content.size() - 2);
            }
            content = Unescape(content);
        }
        try {
            member.Access().AppendValue(row, TagValueConverter::ConvertElement(elementType, content));
        } catch (const TagConversionError& error) {
            Fail(pos + 1, std::string(error.what()) + " in " + member.Name());
        }
        pos = close + 1;
    }
    return pos;
}

TagRootData& TagTextReader::ResolveTranslations(TagRootData& root) {
    m_StringTable = root.StringTable();
    for (int32_t i = 0; i < root.GetCategoryCount(); ++i) {
        TagTranslations::ResolveRow(root.GetCategoryAt(i), m_StringTable);
    }
    return root;
}

}  // namespace kx
