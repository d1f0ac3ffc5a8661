#pragma once

#include <string>

namespace kx {

// What a support mail says about the device it came from.
struct MailDeviceFacts {
    std::string OperatingSystem;
    std::string DeviceModel;
    std::string ProcessorType;

    // The running host's system name, release and machine type.
    static MailDeviceFacts ReadHost();
};

}  // namespace kx
