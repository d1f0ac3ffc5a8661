#include "platform/mail/MailDeviceFacts.h"

#include <sys/utsname.h>

namespace kx {

MailDeviceFacts MailDeviceFacts::ReadHost() {
    utsname names{};
    if (uname(&names) != 0) {
        return {"unknown", "unknown", "unknown"};
    }
    const std::string system = names.sysname;
    return {system + " " + names.release, system + " desktop", names.machine};
}

}  // namespace kx
