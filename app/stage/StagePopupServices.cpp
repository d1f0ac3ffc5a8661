/*
 * Puts two static service objects into the singleton slots of their interfaces and empties those
 * slots again.
 */
#include "app/stage/StagePopupServices.h"

#include "app/stage/LevelResultServices.h"
#include "app/stage/OptionSoundAccess.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

// Stateless, so one of each serves the whole process.
OptionSoundAccess soundOption;
LevelResultServices levelResult;

}  // namespace

// The slots point at static objects, so whoever looks one up must not delete it.
void InstallStagePopupServices() {
    SingletonHelper<ISoundOptionAccess>::SetInstance(&soundOption);
    SingletonHelper<ILevelResultServices>::SetInstance(&levelResult);
}

void RemoveStagePopupServices() {
    SingletonHelper<ISoundOptionAccess>::SetInstance(nullptr);
    SingletonHelper<ILevelResultServices>::SetInstance(nullptr);
}

}  // namespace kx
