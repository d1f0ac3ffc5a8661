/*
 * Describes stored members and record classes for the table format. The base holds the property
 * type, value type and name, together with ids and texts for the header; derived classes add what
 * lists, maps, translations and classes need. Type descriptors are held as plain pointers and
 * aren't owned, so they must outlive the attribute or be dropped through Release.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tables/TagPropertyType.h"
#include "tables/TagType.h"

namespace kx {

// The property attribute of one stored member; the writers fill the header texts once.
class TagPropertyAttribute {
public:
    TagPropertyAttribute(TagPropertyType propertyType, const TagType* valueType, std::string name)
        : PropertyType(propertyType), ValueType(valueType), Name(std::move(name)) {}
    virtual ~TagPropertyAttribute() = default;

    // Returns only the property type and value type to defaults; the name, header ids, texts and
    // Prepared keep their values.
    virtual void Reset() {
        PropertyType = TagPropertyType::Int;
        ValueType = nullptr;
    }
    // Overrides call this first and then clear their own type pointers.
    virtual void Release() { Reset(); }

    // Gives an empty text when there is no value type, as after Reset.
    std::string GetValueTypeFullName() const {
        return ValueType != nullptr ? ValueType->FullName() : std::string();
    }

    bool Prepared = false;
    uint32_t PropertyTypeId = 0;
    uint32_t ValueTypeId = 0;
    uint32_t NameId = 0;
    std::string PropertyTypeText;
    std::string ValueTypeText;
    std::string NameText;
    TagPropertyType PropertyType;
    const TagType* ValueType;
    std::string Name;
};

class TagListPropertyAttribute : public TagPropertyAttribute {
public:
    // Stores the element type's full name beside its address, so GetElementType can look the type
    // up again after Release has cleared the pointer.
    TagListPropertyAttribute(const TagType& listType, std::string name, const TagType& elementType)
        : TagPropertyAttribute(TagPropertyType::List, &listType, std::move(name)),
          ElementTypeName(elementType.FullName()),
          ElementType(&elementType) {}

    void Release() override {
        TagPropertyAttribute::Release();
        ElementType = nullptr;
    }
    // Resolved once from ElementTypeName through the type registry when not known.
    const TagType* GetElementType();

    uint32_t ElementTypeId = 0;
    std::string ElementTypeText;
    std::string ElementTypeName;
    const TagType* ElementType;
};

class TagMapPropertyAttribute : public TagPropertyAttribute {
public:
    TagMapPropertyAttribute(const TagType& mapType, std::string name, const TagType& keyType,
                            const TagType& valueType)
        : TagPropertyAttribute(TagPropertyType::Map, &mapType, std::move(name)),
          MapKeyTypeName(keyType.FullName()),
          MapValueTypeName(valueType.FullName()),
          MapKeyType(&keyType),
          MapValueType(&valueType) {}

    // Both names survive, so either type can be resolved again on request.
    void Release() override {
        TagPropertyAttribute::Release();
        MapKeyType = nullptr;
        MapValueType = nullptr;
    }
    const TagType* GetMapKeyType();
    const TagType* GetMapValueType();

    uint32_t MapKeyTypeId = 0;
    uint32_t MapValueTypeId = 0;
    std::string MapKeyTypeText;
    std::string MapValueTypeText;
    std::string MapKeyTypeName;
    std::string MapValueTypeName;
    const TagType* MapKeyType;
    const TagType* MapValueType;
};

class TagTranslationAttribute : public TagPropertyAttribute {
public:
    // The value type is fixed to UInt32; the target is kept by name only and isn't resolved here.
    TagTranslationAttribute(std::string name, std::string targetName)
        : TagPropertyAttribute(TagPropertyType::Translation, &TagType::UInt32(), std::move(name)),
          TargetName(std::move(targetName)) {}

    std::string TargetName;
};

// Class attribute of a record class: Name is the class tag name, ValueType the class itself.
class TagClassAttribute : public TagPropertyAttribute {
public:
    TagClassAttribute(TagPropertyType propertyType, const TagType* valueType, std::string name)
        : TagPropertyAttribute(propertyType, valueType, std::move(name)) {}
    // Depends on the current PropertyType, so it turns false once Reset has set that to Int.
    bool IsCategory() const { return PropertyType == TagPropertyType::Category; }
};

// Fixes the property type to Category, which makes IsCategory true from construction.
class TagCategoryAttribute : public TagClassAttribute {
public:
    TagCategoryAttribute(const TagType* valueType, std::string name)
        : TagClassAttribute(TagPropertyType::Category, valueType, std::move(name)) {}
};

}  // namespace kx
