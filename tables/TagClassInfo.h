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
    // The members that carry a property attribute, in member order: those the table forms hold.
    const std::vector<const TagPropertyInfo*>& StoredMembers() const { return m_StoredMembers; }
    // Appends the Translation members in member order; true when the list exists afterwards.
    bool CollectTranslationMembers(std::vector<const TagPropertyInfo*>* list) const;

    // A Translation member and the text member it fills (none when the type has no member of that name),
    // in member order: found once, as every row of the type is filled alike.
    struct TranslationTarget {
        const TagPropertyInfo* id;
        const TagPropertyInfo* text;
    };
    const std::vector<TranslationTarget>& TranslationTargets() const { return m_Translations; }

private:
    const TagType* m_Type = nullptr;
    TagClassAttribute* m_ClassAttribute = nullptr;
    std::vector<const TagPropertyInfo*> m_Members;
    std::vector<const TagPropertyInfo*> m_StoredMembers;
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
