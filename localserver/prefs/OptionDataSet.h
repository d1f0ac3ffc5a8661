#pragma once

#include <string>

#include "localserver/prefs/OptionRecords.h"

namespace kx {

// The three option records, each under its own stored-settings key.
class OptionDataSet {
public:
    static constexpr const char* kKeyPrefix = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3";

    // Missing records get their defaults, and then the whole set is saved once.
    static OptionDataSet Load();
    static void Save(const OptionDataSet& set);

    static std::string SoundKey();
    static std::string PushKey();
    static std::string AppEvaluateKey();

    KXSoundOptionData Sound;
    KXPushOptionData Push;
    KXAppEvaluateOptionData AppEvaluate;
};

}  // namespace kx
