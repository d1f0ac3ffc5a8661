#pragma once

#include "popups/core/data/OptionKinds.h"

namespace kx {

// What the player's answer to the app-rating request leaves behind: the stored rating option that
// decides when the request comes again, the account's rated mark, and the store page.
class AppRatingAnswers {
public:
    // The player goes to rate: never asked again, and the app's store page opens.
    static void Rate();
    // The request closed with the answer the popup holds: "never" is kept like a rating, "later" asks
    // again once the delay has passed from now, anything else changes nothing.
    static void Cancel(AppEvaluateShowType answer);
};

}  // namespace kx
