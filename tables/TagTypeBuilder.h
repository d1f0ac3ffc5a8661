#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/DataRow.h"
#include "tables/OrderedMap.h"
#include "tables/TagAttributes.h"
#include "tables/TagPropertyInfo.h"
#include "tables/TagType.h"

namespace kx {
namespace tag_access {

template <class M>
constexpr TagPlainStorage PlainStorageOf() {
    if constexpr (std::is_same_v<M, int32_t>) {
        return TagPlainStorage::Int32;
    } else if constexpr (std::is_same_v<M, uint32_t>) {
        return TagPlainStorage::UInt32;
    } else if constexpr (std::is_same_v<M, int64_t>) {
        return TagPlainStorage::Int64;
    } else if constexpr (std::is_same_v<M, uint64_t>) {
        return TagPlainStorage::UInt64;
    } else if constexpr (std::is_same_v<M, float>) {
        return TagPlainStorage::Float;
    } else if constexpr (std::is_same_v<M, double>) {
        return TagPlainStorage::Double;
    } else if constexpr (std::is_same_v<M, bool>) {
        return TagPlainStorage::Bool;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return TagPlainStorage::Text;
    } else {
        return TagPlainStorage::None;
    }
}

// The member's distance from the start of the row, measured on a row of the type.
template <class T, class M>
uint32_t OffsetIn(const DataRow& sample, M T::*member) {
    const auto* row = reinterpret_cast<const char*>(&sample);
    const auto* field = reinterpret_cast<const char*>(&(static_cast<const T&>(sample).*member));
    return static_cast<uint32_t>(field - row);
}

template <class T, class M>
class ScalarAccessor : public TagMemberAccessor {
public:
    explicit ScalarAccessor(M T::*member) : m_Member(member) {}
    TagScalar Get(const DataRow& row) const override { return static_cast<const T&>(row).*m_Member; }
    bool Set(DataRow& row, const TagScalar& value) const override {
        if (const M* v = std::get_if<M>(&value)) {
            static_cast<T&>(row).*m_Member = *v;
            return true;
        }
        return false;
    }
    bool SetFrom(DataRow& row, TagScalar&& value) const override {
        if (M* v = std::get_if<M>(&value)) {
            static_cast<T&>(row).*m_Member = std::move(*v);
            return true;
        }
        return false;
    }
    TagPlainSlot PlainSlot(const DataRow& sample) const override {
        return {PlainStorageOf<M>(), OffsetIn(sample, m_Member)};
    }
    bool AssignText(DataRow& row, std::string_view text) const override {
        if constexpr (std::is_same_v<M, std::string>) {
            (static_cast<T&>(row).*m_Member).assign(text);
            return true;
        } else {
            return false;
        }
    }
    void ReadBinary(DataRow& row, ByteReader& reader, TagPropertyType kind) const override {
        if (!ReadBinaryInto(reader, kind, static_cast<T&>(row).*m_Member)) {
            TagMemberAccessor::ReadBinary(row, reader, kind);
        }
    }

private:
    M T::*m_Member;
};

template <class T, class E>
class EnumAccessor : public TagMemberAccessor {
public:
    explicit EnumAccessor(E T::*member) : m_Member(member) {}
    TagScalar Get(const DataRow& row) const override {
        return static_cast<int32_t>(static_cast<const T&>(row).*m_Member);
    }
    bool Set(DataRow& row, const TagScalar& value) const override {
        if (const int32_t* v = std::get_if<int32_t>(&value)) {
            static_cast<T&>(row).*m_Member = static_cast<E>(*v);
            return true;
        }
        return false;
    }
    TagPlainSlot PlainSlot(const DataRow& sample) const override {
        // Read in place through its bytes, as the 32-bit number it is stored as.
        if constexpr (std::is_same_v<std::underlying_type_t<E>, int32_t>) {
            return {TagPlainStorage::Int32, OffsetIn(sample, m_Member)};
        } else {
            return {};
        }
    }
    void ReadBinary(DataRow& row, ByteReader& reader, TagPropertyType kind) const override {
        int32_t value = 0;
        if (ReadBinaryInto(reader, kind, value)) {
            static_cast<T&>(row).*m_Member = static_cast<E>(value);
        } else {
            TagMemberAccessor::ReadBinary(row, reader, kind);
        }
    }

private:
    E T::*m_Member;
};

template <class T, class U>
class ClassAccessor : public TagMemberAccessor {
public:
    explicit ClassAccessor(std::unique_ptr<U> T::*member) : m_Member(member) {}
    DataRow* GetRow(const DataRow& row) const override {
        return (static_cast<const T&>(row).*m_Member).get();
    }
    bool SetRow(DataRow& row, std::unique_ptr<DataRow> value) const override {
        if (value && !value->GetTagType().IsSameOrDerivedFrom(U::StaticType())) {
            return false;
        }
        static_cast<T&>(row).*m_Member = std::unique_ptr<U>(static_cast<U*>(value.release()));
        return true;
    }

private:
    std::unique_ptr<U> T::*m_Member;
};

template <class T, class U>
class RowListAccessor : public TagMemberAccessor {
public:
    explicit RowListAccessor(std::vector<std::unique_ptr<U>> T::*member) : m_Member(member) {}
    size_t Count(const DataRow& row) const override { return List(row).size(); }
    void Clear(DataRow& row) const override { List(row).clear(); }
    void Reserve(DataRow& row, size_t count) const override { List(row).reserve(count); }
    DataRow* RowAt(const DataRow& row, size_t i) const override { return List(row)[i].get(); }
    bool AppendRow(DataRow& row, std::unique_ptr<DataRow> value) const override {
        if (!value || !value->GetTagType().IsSameOrDerivedFrom(U::StaticType())) {
            return false;
        }
        List(row).emplace_back(static_cast<U*>(value.release()));
        return true;
    }

private:
    std::vector<std::unique_ptr<U>>& List(DataRow& row) const { return static_cast<T&>(row).*m_Member; }
    const std::vector<std::unique_ptr<U>>& List(const DataRow& row) const {
        return static_cast<const T&>(row).*m_Member;
    }
    std::vector<std::unique_ptr<U>> T::*m_Member;
};

template <class T, class V>
class ValueListAccessor : public TagMemberAccessor {
public:
    explicit ValueListAccessor(std::vector<V> T::*member) : m_Member(member) {}
    size_t Count(const DataRow& row) const override { return (static_cast<const T&>(row).*m_Member).size(); }
    void Clear(DataRow& row) const override { (static_cast<T&>(row).*m_Member).clear(); }
    void Reserve(DataRow& row, size_t count) const override {
        (static_cast<T&>(row).*m_Member).reserve(count);
    }
    TagScalar ValueAt(const DataRow& row, size_t i) const override {
        return (static_cast<const T&>(row).*m_Member)[i];
    }
    bool AppendValue(DataRow& row, const TagScalar& value) const override {
        if (const V* v = std::get_if<V>(&value)) {
            (static_cast<T&>(row).*m_Member).push_back(*v);
            return true;
        }
        return false;
    }
    void ReadBinaryElements(DataRow& row, ByteReader& reader, size_t count,
                            TagPropertyType kind) const override {
        std::vector<V>& list = static_cast<T&>(row).*m_Member;
        for (size_t i = 0; i < count; ++i) {
            V value{};
            if (ReadBinaryInto(reader, kind, value)) {
                list.push_back(std::move(value));
            } else {
                AppendValue(row, ReadBinaryScalar(reader, kind));
            }
        }
    }

private:
    std::vector<V> T::*m_Member;
};

template <class T, class K, class U>
class MapAccessor : public TagMemberAccessor {
public:
    explicit MapAccessor(OrderedMap<K, U> T::*member) : m_Member(member) {}
    size_t Count(const DataRow& row) const override { return Map(row).Size(); }
    void Clear(DataRow& row) const override { Map(row).Clear(); }
    void Reserve(DataRow& row, size_t count) const override { Map(row).Reserve(count); }
    DataRow* RowAt(const DataRow& row, size_t i) const override { return Map(row).At(i).second.get(); }
    TagScalar KeyAt(const DataRow& row, size_t i) const override { return Map(row).At(i).first; }
    bool InsertEntry(DataRow& row, const TagScalar& key, std::unique_ptr<DataRow> value) const override {
        const K* k = std::get_if<K>(&key);
        if (k == nullptr || !value || !value->GetTagType().IsSameOrDerivedFrom(U::StaticType())) {
            return false;
        }
        return Map(row).Insert(*k, std::unique_ptr<U>(static_cast<U*>(value.release())));
    }

private:
    OrderedMap<K, U>& Map(DataRow& row) const { return static_cast<T&>(row).*m_Member; }
    const OrderedMap<K, U>& Map(const DataRow& row) const { return static_cast<const T&>(row).*m_Member; }
    OrderedMap<K, U> T::*m_Member;
};

class NoValueAccessor : public TagMemberAccessor {};

}  // namespace tag_access

// Declares a record type's class attribute and stored members, in declaration order, in one place.
template <class T>
class TagTypeBuilder {
public:
    TagTypeBuilder(std::string fullName, const TagType& base)
        : m_Type(std::make_unique<TagType>(std::move(fullName), TagTypeKind::Row)) {
        m_Type->SetBase(&base);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            m_Type->SetFactory([](TagRowBlocks* blocks) {
                return std::unique_ptr<DataRow>(blocks != nullptr ? new (*blocks) T() : new T());
            });
        }
    }

    TagTypeBuilder& ClassTag(std::string tagName) {
        m_Type->SetClassAttribute(
            std::make_unique<TagClassAttribute>(TagPropertyType::Class, m_Type.get(), std::move(tagName)));
        return *this;
    }
    TagTypeBuilder& CategoryTag(std::string name) {
        m_Type->SetClassAttribute(std::make_unique<TagCategoryAttribute>(m_Type.get(), std::move(name)));
        return *this;
    }
    template <class M>
    TagTypeBuilder& Field(TagPropertyType kind, std::string name, M T::*member) {
        return Add(std::make_unique<TagPropertyAttribute>(kind, &TagTypeOf<M>(), name), name,
                   std::make_unique<tag_access::ScalarAccessor<T, M>>(member));
    }
    template <class E>
    TagTypeBuilder& Enum(std::string name, E T::*member) {
        return Add(std::make_unique<TagPropertyAttribute>(TagPropertyType::Enum, &EnumTag<E>(), name), name,
                   std::make_unique<tag_access::EnumAccessor<T, E>>(member));
    }
    TagTypeBuilder& Translation(std::string name, uint32_t T::*member, std::string target) {
        return Add(std::make_unique<TagTranslationAttribute>(name, std::move(target)), name,
                   std::make_unique<tag_access::ScalarAccessor<T, uint32_t>>(member));
    }
    // A member that is not stored but that a translation fills by name.
    TagTypeBuilder& Unstored(std::string name, std::string T::*member) {
        return Add(nullptr, name, std::make_unique<tag_access::ScalarAccessor<T, std::string>>(member));
    }
    template <class U>
    TagTypeBuilder& Class(std::string name, std::unique_ptr<U> T::*member) {
        return Add(std::make_unique<TagPropertyAttribute>(TagPropertyType::Class, &U::StaticType(), name),
                   name, std::make_unique<tag_access::ClassAccessor<T, U>>(member));
    }
    template <class U>
    TagTypeBuilder& RowList(std::string name, std::vector<std::unique_ptr<U>> T::*member) {
        const TagType& element = U::StaticType();
        return Add(std::make_unique<TagListPropertyAttribute>(TagType::ListOf(element), name, element), name,
                   std::make_unique<tag_access::RowListAccessor<T, U>>(member));
    }
    template <class V>
    TagTypeBuilder& ValueList(std::string name, std::vector<V> T::*member) {
        const TagType& element = TagTypeOf<V>();
        return Add(std::make_unique<TagListPropertyAttribute>(TagType::ListOf(element), name, element), name,
                   std::make_unique<tag_access::ValueListAccessor<T, V>>(member));
    }
    template <class K, class U>
    TagTypeBuilder& Map(std::string name, OrderedMap<K, U> T::*member) {
        const TagType& key = TagTypeOf<K>();
        const TagType& value = U::StaticType();
        return Add(std::make_unique<TagMapPropertyAttribute>(TagType::MapOf(key, value), name, key, value),
                   name, std::make_unique<tag_access::MapAccessor<T, K, U>>(member));
    }
    // A member of kind Category: neither read nor written.
    TagTypeBuilder& Marker(std::string name) {
        return Add(std::make_unique<TagPropertyAttribute>(TagPropertyType::Category, nullptr, name), name,
                   std::make_unique<tag_access::NoValueAccessor>());
    }

    std::unique_ptr<TagType> Build() { return std::move(m_Type); }

private:
    TagTypeBuilder& Add(std::unique_ptr<TagPropertyAttribute> attribute, const std::string& name,
                        std::unique_ptr<TagMemberAccessor> accessor) {
        m_Type->AddMember(std::make_unique<TagPropertyInfo>(std::move(attribute), name, std::move(accessor)));
        return *this;
    }

    std::unique_ptr<TagType> m_Type;
};

// Defines Class::StaticType() from a builder expression.
#define KX_TAG_ROW_DEFINE(Class, ...)                                             \
    const ::kx::TagType& Class::StaticType() {                                    \
        static const std::unique_ptr<::kx::TagType> type = (__VA_ARGS__).Build(); \
        return *type;                                                             \
    }

}  // namespace kx
