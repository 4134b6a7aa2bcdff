/*
 * Works out which four medals an arrow click shows next and which arrows stay enabled, from its
 * arguments alone.
 */
#include "panels/medal_paging.h"

namespace panels {

MedalPage PageMedals(int count, MedalPage now, bool forward) {
    MedalPage next = now;
    if (!forward && now.first == 0) return next;
    if (count <= kMedalsShown) return {now.first, false, false};
    if (forward) {
        // With 10 medals the pages start at 0, 4 and 8; a further click at 8 stays there.
        if (now.first + kMedalsShown < count) next.first = now.first + kMedalsShown;
        next.forward_enabled = next.first + kMedalsShown < count;
        next.back_enabled = next.first != 0;
    } else {
        next.first = now.first >= kMedalsShown + 1 ? now.first - kMedalsShown : 0;
        if (next.first == 0) next.back_enabled = false;
        next.forward_enabled = next.first + kMedalsShown < count;
    }
    return next;
}

}  // namespace panels
