#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tables/TagAttributes.h"
#include "tables/TagPropertyInfo.h"
#include "tables/TagType.h"

namespace kx {

// The stored members of one record type in file order: the type's own members in declaration order,
// then those of each base class in turn.
class TagClassInfo {
public:
    // False for no type or a type without class or category attribute. Two members with one stored
    // name are a fault in the record declarations and throw std::logic_error.
    bool Init(const TagType* type);

    const TagType* Type() const { return m_Type; }
    TagClassAttribute* GetClassAttribute() const { return m_ClassAttribute; }
    const TagPropertyInfo* FindProperty(const std::string& storedName) const;
    const std::vector<const TagPropertyInfo*>& Members() const { return m_Members; }
    // A member that carries a property attribute, with what a reader needs of it side by side: every
    // row of the type is read alike, so this is found once per type, not per row.
    struct StoredMember {
        const TagPropertyInfo* info;
        const TagMemberAccessor* access;
        TagPropertyType kind;
        // A list's element type or a map's value type; none for other kinds or an attribute of the
        // wrong class.
        const TagType* elementType;
        // A map's key type.
        const TagType* keyType;
        // For a plain member whose kind is read as its storage: where it lies in a row of the type, so
        // that a reader fills it without a call (a table set holds thousands).
        TagPlainSlot slot;
    };
    // The members the table forms hold, in member order.
    const std::vector<StoredMember>& StoredMembers() const { return m_StoredMembers; }
    // Appends the Translation members in member order; true when the list exists afterwards.
    bool CollectTranslationMembers(std::vector<const TagPropertyInfo*>* list) const;

    // A Translation member and the text member it fills (none when the type has no member of that name),
    // in member order: found once, as every row of the type is filled alike.
    struct TranslationTarget {
        const TagPropertyInfo* id;
        const TagPropertyInfo* text;
        const TagMemberAccessor* idAccess;
        const TagMemberAccessor* textAccess;
    };
    const std::vector<TranslationTarget>& TranslationTargets() const { return m_Translations; }

private:
    const TagType* m_Type = nullptr;
    TagClassAttribute* m_ClassAttribute = nullptr;
    std::vector<const TagPropertyInfo*> m_Members;
    std::vector<StoredMember> m_StoredMembers;
    std::unordered_map<std::string, const TagPropertyInfo*> m_ByName;
    std::vector<TranslationTarget> m_Translations;
};

class TagClassInfoCache {
public:
    static TagClassInfoCache& GetInstance();
    // None for no type or a type that is not a table record; a failure is not cached.
    const TagClassInfo* GetClassInfo(const TagType* type);
    const TagClassInfo* GetClassInfo(const std::string& fullName);

private:
    // Registered types live as long as the process and keep their info themselves (found once per
    // type); other types always go by name.
    std::unordered_map<std::string, std::unique_ptr<TagClassInfo>> m_Infos;
};

}  // namespace kx
