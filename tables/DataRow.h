#pragma once

#include <cstddef>

#include "tables/TagRowBlocks.h"
#include "tables/TagType.h"

namespace kx {

// Base of every table row and category.
class DataRow {
public:
    virtual ~DataRow() = default;
    virtual const TagType& GetTagType() const { return StaticType(); }
    static const TagType& StaticType();

    // A row is allocated alone, or beside the other rows of the files a reader reads into its blocks
    // (TagRowBlocks); delete and unique_ptr free either kind.
    static void* operator new(size_t size) { return TagRowBlocks::AllocateAlone(size); }
    static void* operator new(size_t size, TagRowBlocks& blocks) { return blocks.Allocate(size); }
    static void operator delete(void* row) noexcept { TagRowBlocks::Free(row); }
    // For a constructor that throws inside a block.
    static void operator delete(void* row, TagRowBlocks&) noexcept { TagRowBlocks::Free(row); }
};

// Declares the type descriptor of a record class; define StaticType with TagTypeBuilder.
#define KX_TAG_ROW()                                   \
public:                                                \
    static const ::kx::TagType& StaticType();          \
    const ::kx::TagType& GetTagType() const override { \
        return StaticType();                           \
    }

}  // namespace kx
