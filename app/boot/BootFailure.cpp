#include "app/boot/BootFailure.h"

namespace kx {

void BootFailure::Report(std::string message) {
    if (HasFailed()) {
        return;
    }
    // The program prints it as its one line on the way out.
    message_ = message.empty() ? std::string("boot failed") : std::move(message);
}

}  // namespace kx
