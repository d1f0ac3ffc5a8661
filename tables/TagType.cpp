#include "tables/TagType.h"

#include <map>

#include "tables/TagAttributes.h"
#include "tables/TagPropertyInfo.h"

namespace kx {

TagType::TagType(std::string fullName, TagTypeKind kind) : m_FullName(std::move(fullName)), m_Kind(kind) {}

TagType::~TagType() = default;

bool TagType::IsSameOrDerivedFrom(const TagType& other) const {
    for (const TagType* t = this; t != nullptr; t = t->m_Base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void TagType::SetClassAttribute(std::unique_ptr<TagClassAttribute> attribute) {
    m_ClassAttribute = std::move(attribute);
}

void TagType::AddMember(std::unique_ptr<TagPropertyInfo> member) {
    m_Members.push_back(std::move(member));
}

std::optional<int32_t> TagType::EnumValueOf(const std::string& name) const {
    for (const auto& [memberName, value] : m_EnumMembers) {
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

const std::string* TagType::EnumNameOf(int32_t value) const {
    for (const auto& [memberName, memberValue] : m_EnumMembers) {
        if (memberValue == value) {
            return &memberName;
        }
    }
    return nullptr;
}

std::unique_ptr<TagType> TagType::MakeEnum(std::string fullName,
                                           std::initializer_list<std::pair<const char*, int32_t>> members) {
    auto type = std::make_unique<TagType>(std::move(fullName), TagTypeKind::Enum);
    for (const auto& [name, value] : members) {
        type->m_EnumMembers.emplace_back(name, value);
    }
    return type;
}

const TagType& TagType::ListOf(const TagType& element) {
    static std::map<const TagType*, std::unique_ptr<TagType>> lists;
    auto& slot = lists[&element];
    if (!slot) {
        slot = std::make_unique<TagType>("List(" + element.FullName() + ")", TagTypeKind::List);
        slot->m_Element = &element;
    }
    return *slot;
}

const TagType& TagType::MapOf(const TagType& key, const TagType& value) {
    static std::map<std::pair<const TagType*, const TagType*>, std::unique_ptr<TagType>> maps;
    auto& slot = maps[{&key, &value}];
    if (!slot) {
        slot = std::make_unique<TagType>("Dictionary(" + key.FullName() + "," + value.FullName() + ")",
                                         TagTypeKind::Map);
        slot->m_Key = &key;
        slot->m_Value = &value;
    }
    return *slot;
}

#define KX_PRIMITIVE(Fn, Name, Kind)           \
    const TagType& TagType::Fn() {             \
        static const TagType type(Name, Kind); \
        return type;                           \
    }
KX_PRIMITIVE(Int16, "System.Int16", TagTypeKind::Int16)
KX_PRIMITIVE(UInt16, "System.UInt16", TagTypeKind::UInt16)
KX_PRIMITIVE(Int32, "System.Int32", TagTypeKind::Int32)
KX_PRIMITIVE(UInt32, "System.UInt32", TagTypeKind::UInt32)
KX_PRIMITIVE(Int64, "System.Int64", TagTypeKind::Int64)
KX_PRIMITIVE(UInt64, "System.UInt64", TagTypeKind::UInt64)
KX_PRIMITIVE(Float, "System.Single", TagTypeKind::Float)
KX_PRIMITIVE(Double, "System.Double", TagTypeKind::Double)
KX_PRIMITIVE(Bool, "System.Boolean", TagTypeKind::Bool)
KX_PRIMITIVE(Text, "System.String", TagTypeKind::Text)
#undef KX_PRIMITIVE

const std::vector<const TagType*>& TagType::Primitives() {
    // The registration order of the ten primitive types.
    static const std::vector<const TagType*> primitives = {
        &Float(), &Int32(), &Int16(), &Int64(), &UInt32(), &UInt16(), &UInt64(), &Double(), &Text(), &Bool()};
    return primitives;
}

}  // namespace kx
