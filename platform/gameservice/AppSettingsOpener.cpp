#include "platform/gameservice/AppSettingsOpener.h"

#include "engine/Log.h"

namespace kx {
namespace {

AppSettingsOpener::Handler& CurrentHandler() {
    static AppSettingsOpener::Handler handler;
    return handler;
}

}  // namespace

void AppSettingsOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void AppSettingsOpener::Open(const std::string& packageName) {
    const std::string uri = "package:" + packageName;
    if (CurrentHandler()) {
        CurrentHandler()(kAction, uri);
        return;
    }
    engine::Log::Warning(std::string("no app settings screen on this platform: ") + kAction + " " + uri);
}

}  // namespace kx
