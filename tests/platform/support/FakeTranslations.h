/*
 * One object is both the translation source and its table: GetStringTable hands back the object
 * itself, so a lookup through the published singleton ends in GetText, which turns 12 into "T12"
 * and never comes back empty.
 */
#pragma once

#include <string>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"

namespace kx::test {

// Answers every id with "T<id>"; published for the fixture's lifetime.
class FakeTranslations : public ITranslationSource, public ITranslationTable {
public:
    FakeTranslations() { SingletonHelper<ITranslationSource>::SetInstance(this); }
    ~FakeTranslations() override { SingletonHelper<ITranslationSource>::ClearInstance(); }
    const ITranslationTable* GetStringTable() const override { return this; }
    std::optional<std::string> GetText(uint32_t id) const override { return "T" + std::to_string(id); }
};

}  // namespace kx::test
