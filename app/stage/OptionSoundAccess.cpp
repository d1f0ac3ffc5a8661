/*
 * Translates between the popups' two mute flags and the stored sound record, looking the store up
 * on each call.
 */
#include "app/stage/OptionSoundAccess.h"

#include "foundation/singleton/SingletonHelper.h"
#include "localserver/options/OptionStore.h"

namespace kx {

ISoundOptionAccess::SoundOption OptionSoundAccess::GetSoundOption() const {
    SoundOption option;
    if (const OptionStore* store = SingletonHelper<OptionStore>::Instance()) {
        const KXSoundOptionData stored = store->GetSoundOption();
        option.MasterBGMMute = stored.MasterBGMMute;
        option.SFXMute = stored.SFXMute;
    }
    return option;
}

void OptionSoundAccess::SetSoundOption(const SoundOption& option) {
    if (OptionStore* store = SingletonHelper<OptionStore>::Instance()) {
        // The whole record is written back, so it starts from the stored one: its other fields
        // keep their values when the two flags change.
        KXSoundOptionData record = store->GetSoundOption();
        record.MasterBGMMute = option.MasterBGMMute;
        record.SFXMute = option.SFXMute;
        store->SetSoundOption(record);
    }
}

}  // namespace kx
