#pragma once

#include "tables/TagType.h"

namespace kx {

// Base of every table row and category.
class DataRow {
public:
    virtual ~DataRow() = default;
    virtual const TagType& GetTagType() const { return StaticType(); }
    static const TagType& StaticType();
};

// Declares the type descriptor of a record class; define StaticType with TagTypeBuilder.
#define KX_TAG_ROW()                                   \
public:                                                \
    static const ::kx::TagType& StaticType();          \
    const ::kx::TagType& GetTagType() const override { \
        return StaticType();                           \
    }

}  // namespace kx
