#pragma once

#include "tables/TagAttributes.h"
#include "tables/TagClassInfo.h"
#include "tables/TagStringTable.h"

namespace kx {

// Fills the header texts that the writers keep on each attribute, once per attribute.
class TagHeaderTexts {
public:
    static void PreparePlain(TagPropertyAttribute* attribute);
    static void PreparePlain(const TagClassInfo& info);
    // The converted form writes the numeric header ids instead of names.
    static void PrepareConverted(TagPropertyAttribute* attribute, TagStringTable* table);
    static void PrepareConverted(const TagClassInfo& info, TagStringTable* table);
};

}  // namespace kx
