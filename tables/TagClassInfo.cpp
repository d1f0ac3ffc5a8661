#include "tables/TagClassInfo.h"

#include <stdexcept>

#include "tables/DataRow.h"
#include "tables/TagBinaryValues.h"

#include "tables/TagTypeRegistry.h"

namespace kx {

bool TagClassInfo::Init(const TagType* type) {
    m_Type = type;
    if (type == nullptr) {
        return false;
    }
    // The nearest attribute up the base chain; a category attribute wins over a class attribute.
    TagClassAttribute* classAttribute = nullptr;
    TagClassAttribute* categoryAttribute = nullptr;
    for (const TagType* t = type; t != nullptr; t = t->Base()) {
        auto* attribute = const_cast<TagClassAttribute*>(t->OwnClassAttribute());
        if (attribute == nullptr) {
            continue;
        }
        if (attribute->IsCategory() && categoryAttribute == nullptr) {
            categoryAttribute = attribute;
        } else if (!attribute->IsCategory() && classAttribute == nullptr) {
            classAttribute = attribute;
        }
    }
    m_ClassAttribute = categoryAttribute != nullptr ? categoryAttribute : classAttribute;
    if (m_ClassAttribute == nullptr) {
        return false;
    }
    m_Members.clear();
    m_ByName.clear();
    for (const TagType* t = type; t != nullptr; t = t->Base()) {
        for (const auto& member : t->OwnMembers()) {
            if (!m_ByName.emplace(member->Name(), member.get()).second) {
                throw std::logic_error(type->FullName() + ": two members are stored as " + member->Name());
            }
            m_Members.push_back(member.get());
        }
    }
    m_StoredMembers.clear();
    // The places of plain members are measured on a row of the type; a type that cannot be made is
    // never read into, so it needs none.
    const std::unique_ptr<DataRow> sample = type->Factory() != nullptr ? type->Factory()(nullptr) : nullptr;
    for (const TagPropertyInfo* member : m_Members) {
        TagPropertyAttribute* attribute = member->Attribute();
        if (attribute == nullptr) {
            continue;
        }
        StoredMember stored{member, &member->Access(), attribute->PropertyType, nullptr, nullptr, {}};
        if (sample != nullptr) {
            const TagPlainSlot slot = stored.access->PlainSlot(*sample);
            if (slot.storage != TagPlainStorage::None && slot.storage == BinaryStorageOf(stored.kind)) {
                stored.slot = slot;
            }
        }
        if (auto* list = dynamic_cast<TagListPropertyAttribute*>(attribute)) {
            stored.elementType = list->GetElementType();
        } else if (auto* map = dynamic_cast<TagMapPropertyAttribute*>(attribute)) {
            stored.keyType = map->GetMapKeyType();
            stored.elementType = map->GetMapValueType();
        }
        m_StoredMembers.push_back(stored);
    }
    m_Translations.clear();
    for (const TagPropertyInfo* member : m_Members) {
        if (auto* attribute = dynamic_cast<const TagTranslationAttribute*>(member->Attribute())) {
            const TagPropertyInfo* text = FindProperty(attribute->TargetName);
            m_Translations.push_back(
                {member, text, &member->Access(), text != nullptr ? &text->Access() : nullptr});
        }
    }
    return true;
}

const TagPropertyInfo* TagClassInfo::FindProperty(const std::string& storedName) const {
    auto it = m_ByName.find(storedName);
    return it == m_ByName.end() ? nullptr : it->second;
}

bool TagClassInfo::CollectTranslationMembers(std::vector<const TagPropertyInfo*>* list) const {
    if (list == nullptr) {
        return false;
    }
    for (const TagPropertyInfo* member : m_Members) {
        if (member->Attribute() != nullptr &&
            member->Attribute()->PropertyType == TagPropertyType::Translation) {
            list->push_back(member);
        }
    }
    return true;
}

TagClassInfoCache& TagClassInfoCache::GetInstance() {
    static TagClassInfoCache instance;
    return instance;
}

const TagClassInfo* TagClassInfoCache::GetClassInfo(const TagType* type) {
    if (type == nullptr) {
        return nullptr;
    }
    if (const TagClassInfo* known = type->m_ClassInfo) {
        return known;
    }
    const TagClassInfo* found = nullptr;
    if (auto it = m_Infos.find(type->FullName()); it != m_Infos.end()) {
        found = it->second.get();
    } else {
        auto info = std::make_unique<TagClassInfo>();
        if (!info->Init(type)) {
            return nullptr;
        }
        found = m_Infos.emplace(type->FullName(), std::move(info)).first->second.get();
    }
    if (TagTypeRegistry::FindType(type->FullName()) == type) {
        type->m_ClassInfo = found;
    }
    return found;
}

const TagClassInfo* TagClassInfoCache::GetClassInfo(const std::string& fullName) {
    return fullName.empty() ? nullptr : GetClassInfo(TagTypeRegistry::FindType(fullName));
}

}  // namespace kx
