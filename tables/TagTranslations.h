#pragma once

#include "tables/DataRow.h"
#include "tables/TagClassInfo.h"
#include "tables/TagStringTable.h"

namespace kx {

// Fills the text targets of Translation members from a string table.
class TagTranslations {
public:
    // The row's own Translation members; an id of 0 leaves the target alone, and an id the table holds
    // without a text in its language leaves it unchanged too.
    static void Apply(const TagClassInfo& info, DataRow& row, const TagStringTable* table);
    // The row and every record inside it.
    static void ResolveRow(DataRow* row, const TagStringTable* table);
};

}  // namespace kx
