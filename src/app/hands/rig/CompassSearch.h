// A minimiser for the few smooth costs that the hands' fits weigh: no derivatives, few evaluations, repeatable.
#pragma once

#include <climits>
#include <cstddef>

namespace app {

/// Compass search: from `best`, tries each of `moves` moves (`moved(point, move, scale)`), keeps each that lowers
/// `cost`, and halves the moves' scale whenever none of them does, until the scale is no more than `finest` or
/// `rounds` rounds are spent.
template <class Point, class Cost, class Moved>
Point compassSearch(Point best, const Cost& cost, size_t moves, const Moved& moved, float finest,
                    int rounds = INT_MAX) {
    float bestCost = cost(best);
    for (float scale = 1; scale > finest && rounds-- > 0;) {
        bool better = false;
        for (size_t move = 0; move < moves; ++move) {
            const Point tried = moved(best, move, scale);
            if (const float tryCost = cost(tried); tryCost < bestCost) {
                best = tried;
                bestCost = tryCost;
                better = true;
            }
        }
        if (!better)
            scale /= 2;
    }
    return best;
}

} // namespace app
