/*
 * Builds the base row's descriptor on the first call and shares it afterwards.
 */
#include "tables/DataRow.h"

namespace kx {

const TagType& DataRow::StaticType() {
    static const TagType type("DataRow", TagTypeKind::Row);
    return type;
}

}  // namespace kx
