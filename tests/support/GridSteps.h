#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace testsupport {

using GridTile = std::pair<int, int>;

// Steps along the rows and columns of a side x side grid from one tile to the other, over the tiles open() lets a
// walker onto; -1 when they are not joined. The start is taken as it is: a caller that needs it open checks it.
template <class Open> int gridSteps(int sideIn, GridTile fromIn, GridTile toIn, Open&& open) {
    std::vector<int> steps(static_cast<size_t>(sideIn) * static_cast<size_t>(sideIn), -1);
    auto at = [sideIn](GridTile t) { return static_cast<size_t>(t.second) * static_cast<size_t>(sideIn) + t.first; };
    std::deque<GridTile> todo{fromIn};
    steps[at(fromIn)] = 0;
    while (!todo.empty()) {
        const GridTile t = todo.front();
        todo.pop_front();
        if (t == toIn) return steps[at(t)];
        for (const GridTile& d : {GridTile{1, 0}, GridTile{-1, 0}, GridTile{0, 1}, GridTile{0, -1}}) {
            const GridTile next{t.first + d.first, t.second + d.second};
            if (!open(next) || steps[at(next)] >= 0) continue;
            steps[at(next)] = steps[at(t)] + 1;
            todo.push_back(next);
        }
    }
    return -1;
}

} // namespace testsupport
