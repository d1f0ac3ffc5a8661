#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kx {

// The translation texts by id in the current language, as the string table answers them: the
// placeholder "[EmptyString]" for an id without an entry, none for an entry without a text in this
// language, "" for a text written empty.
class ITranslationTable {
public:
    virtual ~ITranslationTable() = default;
    virtual std::optional<std::string> GetText(uint32_t id) const = 0;
};

// The owner of the loaded tables as text lookup sees it; none until a root table has been read.
class ITranslationSource {
public:
    virtual ~ITranslationSource() = default;
    virtual const ITranslationTable* GetStringTable() const = 0;
};

}  // namespace kx
