#include "foundation/text/TextLookup.h"

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"

namespace kx {

std::optional<std::string> TextLookup::GetText(uint32_t id) {
    const ITranslationSource* source = SingletonHelper<ITranslationSource>::Instance();
    if (source == nullptr) {
        return std::nullopt;
    }
    const ITranslationTable* table = source->GetStringTable();
    if (table == nullptr) {
        return std::nullopt;
    }
    if (id == 0) {
        return std::string();
    }
    std::optional<std::string> text = table->GetText(id);
    if (text) {
        // An empty text was written so on purpose (the table converter refuses any other): it shows
        // nothing, as an English date has no day suffix.
        return text;
    }
    return std::string(kEmptyPlaceholder) + " " + std::to_string(id);
}

}  // namespace kx
