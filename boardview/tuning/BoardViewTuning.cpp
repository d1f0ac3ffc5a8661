/*
 * Looks up the published record anew on each call; the fallback is a function-local static, so the
 * returned reference outlives the call.
 */
#include "boardview/tuning/BoardViewTuning.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

const GamePropertyValues& BoardViewTuning() {
    static const GamePropertyValues defaults;
    const KXGamePropertyData* published = SingletonHelper<KXGamePropertyData>::Instance();
    return published != nullptr ? *published : defaults;
}

}  // namespace kx
