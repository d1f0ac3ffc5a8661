/*
 * Plays the record's sound and finishes within the begin, since its step is empty.
 */
#include "boardview/directs/PlaySoundDirect.h"

#include "board/directs/NoticeDirectData.h"

namespace kx {

bool PlaySoundDirect::OnBegin(DirectData& record) {
    PlaySound(static_cast<IngameSoundType>(static_cast<const DirectPlaySoundData&>(record).Sound));
    Finish();
    return true;
}

}  // namespace kx
