#include "tables/TagTranslations.h"

namespace kx {

void TagTranslations::Apply(const TagClassInfo& info, DataRow& row, const TagStringTable* table) {
    for (const TagClassInfo::TranslationTarget& translation : info.TranslationTargets()) {
        TagScalar value = translation.idAccess->Get(row);
        const uint32_t* id = std::get_if<uint32_t>(&value);
        if (id == nullptr || *id == 0 || translation.textAccess == nullptr) {
            continue;
        }
        const std::optional<std::string_view> text =
            table != nullptr ? table->FindText(*id) : std::optional<std::string_view>("");
        if (text) {
            translation.textAccess->AssignText(row, *text);
        }
    }
}

void TagTranslations::ResolveRow(DataRow* row, const TagStringTable* table) {
    if (row == nullptr) {
        return;
    }
    const TagClassInfo* info = TagClassInfoCache::GetInstance().GetClassInfo(&row->GetTagType());
    if (info == nullptr) {
        return;
    }
    for (const TagPropertyInfo* member : info->Members()) {
        const TagPropertyAttribute* attribute = member->Attribute();
        if (attribute == nullptr) {
            continue;
        }
        const TagMemberAccessor& access = member->Access();
        switch (attribute->PropertyType) {
            case TagPropertyType::Map:
            case TagPropertyType::List:
                for (size_t i = 0; i < access.Count(*row); ++i) {
                    ResolveRow(access.RowAt(*row, i), table);
                }
                break;
            case TagPropertyType::Class:
                ResolveRow(access.GetRow(*row), table);
                break;
            default:
                break;
        }
    }
    Apply(*info, *row, table);
}

}  // namespace kx
