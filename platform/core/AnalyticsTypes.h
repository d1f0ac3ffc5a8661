#pragma once

#include <any>
#include <map>
#include <string>

namespace kx {

enum class AnalyticsKind { Flurry = 0, Firebase = 1 };

// Event and payment parameters: name to text.
using AnalyticsParameters = std::map<std::string, std::string>;
// Start-up parameters of the back ends: name to any value.
using AnalyticsInitParameters = std::map<std::string, std::any>;

}  // namespace kx
