#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "tables/ByteReader.h"
#include "tables/TagBinaryValues.h"
#include "tables/TagScalar.h"
#include "tables/TagType.h"

namespace kx {

class DataRow;

// Reads and writes one member of a row; each operation applies only to the member shapes that support it
// and answers false (or nothing) for the others.
class TagMemberAccessor {
public:
    virtual ~TagMemberAccessor() = default;

    // Plain members (numbers, flags, texts, enumerations as their 32-bit value).
    virtual TagScalar Get(const DataRow&) const { return {}; }
    // False when the member cannot take a value of that type.
    virtual bool Set(DataRow&, const TagScalar&) const { return false; }
    // As Set, for a value that is not needed afterwards: a text moves into the member.
    virtual bool SetFrom(DataRow& row, TagScalar&& value) const { return Set(row, value); }
    // Where the member lies in rows of the sample's type, for a plain member whose storage is one of
    // TagPlainStorage; None for any other member.
    virtual TagPlainSlot PlainSlot(const DataRow&) const { return {}; }
    // A text member takes a copy of the text; false for any other member.
    virtual bool AssignText(DataRow& row, std::string_view text) const {
        return SetFrom(row, std::string(text));
    }
    // Reads one plain value of the binary form of `kind` into the member; a value the member cannot
    // take is read and dropped. The typed members read it in place, without a TagScalar in between.
    virtual void ReadBinary(DataRow& row, ByteReader& reader, TagPropertyType kind) const {
        SetFrom(row, ReadBinaryScalar(reader, kind));
    }

    // Class members.
    virtual DataRow* GetRow(const DataRow&) const { return nullptr; }
    virtual bool SetRow(DataRow&, std::unique_ptr<DataRow>) const { return false; }

    // Lists and maps.
    virtual size_t Count(const DataRow&) const { return 0; }
    virtual void Clear(DataRow&) const {}
    // Room for `count` elements, when the count is known before they are read.
    virtual void Reserve(DataRow&, size_t) const {}
    virtual DataRow* RowAt(const DataRow&, size_t) const { return nullptr; }
    virtual TagScalar ValueAt(const DataRow&, size_t) const { return {}; }
    virtual TagScalar KeyAt(const DataRow&, size_t) const { return {}; }
    virtual bool AppendRow(DataRow&, std::unique_ptr<DataRow>) const { return false; }
    virtual bool AppendValue(DataRow&, const TagScalar&) const { return false; }
    // Reads `count` plain elements of `kind` from the binary form and appends those the list can take.
    virtual void ReadBinaryElements(DataRow& row, ByteReader& reader, size_t count,
                                    TagPropertyType kind) const {
        for (size_t i = 0; i < count; ++i) {
            AppendValue(row, ReadBinaryScalar(reader, kind));
        }
    }
    // False for a key of the wrong type or a key present already.
    virtual bool InsertEntry(DataRow&, const TagScalar&, std::unique_ptr<DataRow>) const { return false; }
};

}  // namespace kx
