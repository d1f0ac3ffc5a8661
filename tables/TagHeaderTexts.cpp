/*
 * Fills the header texts kept on a type's class and member attributes, either with names or with
 * numeric ids as digits. Both forms share the Prepared flag, so the first to reach an attribute
 * decides its texts and later calls leave them alone.
 */
#include "tables/TagHeaderTexts.h"

#include <string>

namespace kx {

// An attribute may be null, as members without one are passed in unchecked.
void TagHeaderTexts::PreparePlain(TagPropertyAttribute* attribute) {
    if (attribute == nullptr || attribute->Prepared) {
        return;
    }
    attribute->PropertyTypeText = std::string(TagPropertyTypeName(attribute->PropertyType));
    attribute->ValueTypeText = attribute->GetValueTypeFullName();
    attribute->NameText = attribute->Name;
    if (auto* list = dynamic_cast<TagListPropertyAttribute*>(attribute)) {
        list->ElementTypeText = list->ElementTypeName;
    }
    if (auto* map = dynamic_cast<TagMapPropertyAttribute*>(attribute)) {
        map->MapKeyTypeText = map->MapKeyTypeName;
        map->MapValueTypeText = map->MapValueTypeName;
    }
    attribute->Prepared = true;
}

void TagHeaderTexts::PreparePlain(const TagClassInfo& info) {
    PreparePlain(info.GetClassAttribute());
    for (const TagPropertyInfo* member : info.Members()) {
        PreparePlain(member->Attribute());
    }
}

// An id of 12 becomes the text "12", so the ids must be assigned before this call.
void TagHeaderTexts::PrepareConverted(TagPropertyAttribute* attribute, TagStringTable* table) {
    if (attribute == nullptr || attribute->Prepared) {
        return;
    }
    attribute->PropertyTypeText = std::to_string(attribute->PropertyTypeId);
    attribute->ValueTypeText = std::to_string(attribute->ValueTypeId);
    attribute->NameText = std::to_string(attribute->NameId);
    // The element type name is added to the string table for its id; without a table the id stays
    // as it was.
    if (auto* list = dynamic_cast<TagListPropertyAttribute*>(attribute);
        list != nullptr && table != nullptr) {
        list->ElementTypeId = table->AddText(list->ElementTypeName);
    }
    attribute->Prepared = true;
}

void TagHeaderTexts::PrepareConverted(const TagClassInfo& info, TagStringTable* table) {
    PrepareConverted(info.GetClassAttribute(), table);
    for (const TagPropertyInfo* member : info.Members()) {
        PrepareConverted(member->Attribute(), table);
    }
}

}  // namespace kx
