#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kx {

class DataRow;
class TagPropertyInfo;
class TagClassAttribute;
class TagClassInfo;
class TagClassInfoCache;
class TagRowBlocks;

enum class TagTypeKind {
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Bool,
    Text,
    Enum,
    Row,
    List,
    Map
};

// Our stand-in for a reflected type: full name, kind, and for record types the base, the factory, the
// class attribute and the own stored members in declaration order.
class TagType {
public:
    // Makes a row of the type, in the blocks given or alone for none.
    using RowFactory = std::unique_ptr<DataRow> (*)(TagRowBlocks*);

    TagType(std::string fullName, TagTypeKind kind);
    ~TagType();
    TagType(const TagType&) = delete;
    TagType& operator=(const TagType&) = delete;

    const std::string& FullName() const { return m_FullName; }
    TagTypeKind Kind() const { return m_Kind; }
    bool IsRow() const { return m_Kind == TagTypeKind::Row; }
    bool IsSameOrDerivedFrom(const TagType& other) const;

    // Record types.
    const TagType* Base() const { return m_Base; }
    void SetBase(const TagType* base) { m_Base = base; }
    RowFactory Factory() const { return m_Factory; }
    void SetFactory(RowFactory factory) { m_Factory = factory; }
    const TagClassAttribute* OwnClassAttribute() const { return m_ClassAttribute.get(); }
    void SetClassAttribute(std::unique_ptr<TagClassAttribute> attribute);
    const std::vector<std::unique_ptr<TagPropertyInfo>>& OwnMembers() const { return m_Members; }
    void AddMember(std::unique_ptr<TagPropertyInfo> member);

    // The class info that TagClassInfoCache built for this registered type, found without a lookup.
    const TagClassInfo* CachedClassInfo() const { return m_ClassInfo; }

    // List and map types.
    const TagType* Element() const { return m_Element; }
    const TagType* Key() const { return m_Key; }
    const TagType* Value() const { return m_Value; }

    // Enumerations.
    std::optional<int32_t> EnumValueOf(const std::string& name) const;
    const std::string* EnumNameOf(int32_t value) const;

    static std::unique_ptr<TagType> MakeEnum(std::string fullName,
                                             std::initializer_list<std::pair<const char*, int32_t>> members);
    // Interned container types, named "List(E)" and "Dictionary(K,V)": no "<", ">" or "$", which the text
    // form uses around header fields.
    static const TagType& ListOf(const TagType& element);
    static const TagType& MapOf(const TagType& key, const TagType& value);

    static const TagType& Int16();
    static const TagType& UInt16();
    static const TagType& Int32();
    static const TagType& UInt32();
    static const TagType& Int64();
    static const TagType& UInt64();
    static const TagType& Float();
    static const TagType& Double();
    static const TagType& Bool();
    static const TagType& Text();
    static const std::vector<const TagType*>& Primitives();

private:
    friend class TagClassInfoCache;
    class TagRowBlocks;

    std::string m_FullName;
    TagTypeKind m_Kind;
    const TagType* m_Base = nullptr;
    RowFactory m_Factory = nullptr;
    std::unique_ptr<TagClassAttribute> m_ClassAttribute;
    std::vector<std::unique_ptr<TagPropertyInfo>> m_Members;
    const TagType* m_Element = nullptr;
    const TagType* m_Key = nullptr;
    const TagType* m_Value = nullptr;
    std::vector<std::pair<std::string, int32_t>> m_EnumMembers;
    mutable const TagClassInfo* m_ClassInfo = nullptr;
};

// The type descriptor of a C++ value type used in the tables.
template <class V>
const TagType& TagTypeOf();
template <>
inline const TagType& TagTypeOf<int16_t>() {
    return TagType::Int16();
}
template <>
inline const TagType& TagTypeOf<uint16_t>() {
    return TagType::UInt16();
}
template <>
inline const TagType& TagTypeOf<int32_t>() {
    return TagType::Int32();
}
template <>
inline const TagType& TagTypeOf<uint32_t>() {
    return TagType::UInt32();
}
template <>
inline const TagType& TagTypeOf<int64_t>() {
    return TagType::Int64();
}
template <>
inline const TagType& TagTypeOf<uint64_t>() {
    return TagType::UInt64();
}
template <>
inline const TagType& TagTypeOf<float>() {
    return TagType::Float();
}
template <>
inline const TagType& TagTypeOf<double>() {
    return TagType::Double();
}
template <>
inline const TagType& TagTypeOf<bool>() {
    return TagType::Bool();
}
template <>
inline const TagType& TagTypeOf<std::string>() {
    return TagType::Text();
}

// Enumerations stored in tables declare their descriptor with these.
template <class E>
const TagType& EnumTag();

#define KX_TAG_ENUM_DECLARE(E) \
    template <>                \
    const ::kx::TagType& EnumTag<E>();
#define KX_TAG_ENUM_DEFINE(E, ...)                                                                     \
    template <>                                                                                        \
    const ::kx::TagType& EnumTag<E>() {                                                                \
        static const std::unique_ptr<::kx::TagType> type = ::kx::TagType::MakeEnum(#E, {__VA_ARGS__}); \
        return *type;                                                                                  \
    }

}  // namespace kx
