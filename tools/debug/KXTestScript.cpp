/*
 * Runs a popup manager and a countdown label side by side; the text is rebuilt from the clock on
 * each late update, so no error builds up.
 */
#include "tools/debug/KXTestScript.h"

#include <cstdio>
#include <cstdlib>

#include "engine/CloneMap.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

std::string KXTestScript::FormatSpan(int64_t milliseconds) {
    const bool negative = milliseconds < 0;
    // The sign is split off first, since the remainders of a negative number would be negative
    // too. For example, 90,061,001 gives "1.01:01:01.001" and -1,500 gives "-0.00:00:01.500".
    const int64_t whole = std::llabs(milliseconds);
    const int64_t days = whole / 86'400'000;
    char text[48];
    std::snprintf(text, sizeof(text), "%s%lld.%02lld:%02lld:%02lld.%03lld", negative ? "-" : "",
                  static_cast<long long>(days), static_cast<long long>(whole / 3'600'000 % 24),
                  static_cast<long long>(whole / 60'000 % 60), static_cast<long long>(whole / 1000 % 60),
                  static_cast<long long>(whole % 1000));
    return text;
}

void KXTestScript::Start() {
    popups_.Initialize();
    popups_.SetRootTransform(m_UIRoot.Get());
}

void KXTestScript::LateUpdate() {
    // Once the moment has passed the difference is negative and the text starts with a minus.
    text_ = FormatSpan(kFixedMomentMilliseconds - TimeHelper::GetUnixTimeMilliseconds());
    if (auto* label = m_Label.Get()) {
        label->SetText(text_);
    }
}

void KXTestScript::RemapReferences(const engine::CloneMap& map) {
    m_UIRoot = map.Remap(m_UIRoot);
    m_Label = map.Remap(m_Label);
}

}  // namespace kx
