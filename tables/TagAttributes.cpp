/*
 * Looks up element, key and value types by stored name when their pointer is null, and keeps the
 * result. A lookup that yields null is repeated on the next call.
 */
#include "tables/TagAttributes.h"

#include "tables/TagTypeRegistry.h"

namespace kx {

const TagType* TagListPropertyAttribute::GetElementType() {
    if (ElementType == nullptr) {
        ElementType = TagTypeRegistry::FindType(ElementTypeName);
    }
    return ElementType;
}

const TagType* TagMapPropertyAttribute::GetMapKeyType() {
    if (MapKeyType == nullptr) {
        MapKeyType = TagTypeRegistry::FindType(MapKeyTypeName);
    }
    return MapKeyType;
}

const TagType* TagMapPropertyAttribute::GetMapValueType() {
    if (MapValueType == nullptr) {
        MapValueType = TagTypeRegistry::FindType(MapValueTypeName);
    }
    return MapValueType;
}

}  // namespace kx
