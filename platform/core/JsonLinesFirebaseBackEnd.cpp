/*
 * Writes each switch of collection as a line such as {"type":"collection","enabled":true}, with
 * the keys in this order.
 */
#include "platform/core/JsonLinesFirebaseBackEnd.h"

#include <nlohmann/json.hpp>

namespace kx {

void JsonLinesFirebaseBackEnd::SetAnalyticsCollectionEnabled(bool enabled) {
    nlohmann::ordered_json line = {{"type", "collection"}, {"enabled", enabled}};
    file_.Append(line.dump());
}

}  // namespace kx
