/*
 * Reaches the player for code that cannot include its headers; MciOf looks it up at each call.
 */
#include <functional>

#include "frame/AppContext.h"
#include "sound/MCI.h"

namespace tonevane {

std::function<MCI*()> MciOf(AppContext& ctx) {
    return [&ctx] { return &ctx.Get<MCI>(); };
}

void SetStrumPracticeActive(AppContext& ctx, bool on) { ctx.Get<MCI>().StrumPracticeActive = on; }

}  // namespace tonevane
