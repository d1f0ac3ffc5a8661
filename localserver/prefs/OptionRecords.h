/*
 * Holds the sound, push and app-rating options as plain records that share one interface and are
 * turned into JSON by free functions. A record has two starting states: construction zeroes it,
 * and Init gives it the defaults meant for a player with nothing stored. Reading a stored text
 * starts from the zeroed state, so members missing from the text stay zeroed and do not take the
 * Init values.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "popups/core/data/OptionKinds.h"

namespace kx {

// A local option record kept in the stored settings.
class IOptionData {
public:
    virtual ~IOptionData() = default;
    virtual OptionKind GetOptionType() const = 0;
    // Comparing with a record of another kind is a type error (std::bad_cast).
    virtual bool Equals(const IOptionData& other) const = 0;
    virtual void Init() = 0;
};

class KXSoundOptionData final : public IOptionData {
public:
    // Forms the end of the settings key, so changing it makes saved records unfindable and the
    // next load starts from Init.
    static constexpr const char* kVersion = "0.0.0.2";
    OptionKind GetOptionType() const override { return OptionKind::Sound; }
    bool Equals(const IOptionData& other) const override;
    void Init() override { MasterBGMMute = SFXMute = false; }

    bool MasterBGMMute = false;
    bool SFXMute = false;
};

class KXPushOptionData final : public IOptionData {
public:
    static constexpr const char* kVersion = "0.0.0.1";
    OptionKind GetOptionType() const override { return OptionKind::Push; }
    bool Equals(const IOptionData& other) const override;
    // Differs from the constructed state: with no stored record both flags are on, but a stored
    // text that lacks one of them reads it as off.
    void Init() override { UsePush = UseGlobalPush = true; }

    bool UsePush = false;
    bool UseGlobalPush = false;
};

class KXAppEvaluateOptionData final : public IOptionData {
public:
    static constexpr const char* kVersion = "0.0.0.1";
    OptionKind GetOptionType() const override { return OptionKind::AppEvaluate; }
    bool Equals(const IOptionData& other) const override;
    void Init() override {
        AppEvaluateShowType = 0;
        AfterShowCheckStartUtcTicks = "0";
    }
    // The tick text as a number; 0 when empty or not a number.
    int64_t GetCheckStartTicks() const;

    int32_t AppEvaluateShowType = 0;
    // Ticks kept as decimal text. Empty after construction and "0" after Init: GetCheckStartTicks
    // gives 0 for both, but Equals treats the empty text as unequal to everything.
    std::string AfterShowCheckStartUtcTicks;
};

// The ToJson and FromJson overloads must stay in the namespace of their records, since the
// PrefsStore templates find them through the argument type.
nlohmann::json ToJson(const KXSoundOptionData& record);
void FromJson(const nlohmann::json& json, KXSoundOptionData& record);
nlohmann::json ToJson(const KXPushOptionData& record);
void FromJson(const nlohmann::json& json, KXPushOptionData& record);
nlohmann::json ToJson(const KXAppEvaluateOptionData& record);
void FromJson(const nlohmann::json& json, KXAppEvaluateOptionData& record);

}  // namespace kx
