#pragma once

#include <memory>
#include <string>

#include "tables/TagAttributes.h"
#include "tables/TagMemberAccessor.h"
#include "tables/TagPropertyType.h"

namespace kx {

// One member of a record type: its property attribute (none for an unstored member) and its accessor.
class TagPropertyInfo {
public:
    TagPropertyInfo(std::unique_ptr<TagPropertyAttribute> attribute, std::string ownName,
                    std::unique_ptr<TagMemberAccessor> accessor)
        : m_Attribute(std::move(attribute)), m_OwnName(std::move(ownName)), m_Accessor(std::move(accessor)) {}
    virtual ~TagPropertyInfo() = default;

    TagPropertyAttribute* Attribute() const { return m_Attribute.get(); }
    TagMemberKind Kind() const { return TagMemberKind::Field; }
    // The stored name, or the member's own name when it has no attribute.
    const std::string& Name() const { return m_Attribute ? m_Attribute->Name : m_OwnName; }
    const TagMemberAccessor& Access() const { return *m_Accessor; }

    TagScalar GetValue(const DataRow& row) const { return m_Accessor->Get(row); }
    // A value the member cannot take leaves it unchanged; the answer is still true.
    bool SetValue(DataRow& row, const TagScalar& value) const {
        m_Accessor->Set(row, value);
        return true;
    }
    bool SetValue(DataRow& row, TagScalar&& value) const {
        m_Accessor->SetFrom(row, std::move(value));
        return true;
    }

private:
    std::unique_ptr<TagPropertyAttribute> m_Attribute;
    std::string m_OwnName;
    std::unique_ptr<TagMemberAccessor> m_Accessor;
};

}  // namespace kx
