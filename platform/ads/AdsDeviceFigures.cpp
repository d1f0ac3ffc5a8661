/*
 * Adds the device's processor count and its system and graphics memory in megabytes to an event's
 * parameters, replacing entries already stored under those three keys.
 */
#include "platform/ads/AdsDeviceFigures.h"

#include <string>

#include "engine/Application.h"

namespace kx {

AnalyticsParameters WithDeviceFigures(AnalyticsParameters parameters) {
    const engine::ApplicationInfo& info = engine::Application::Info();
    parameters["ProcessorCount"] = std::to_string(info.processorCount);
    parameters["SystemMemorySize"] = std::to_string(info.systemMemoryMegabytes);
    parameters["GraphicsMemorySize"] = std::to_string(info.graphicsMemoryMegabytes);
    return parameters;
}

}  // namespace kx
