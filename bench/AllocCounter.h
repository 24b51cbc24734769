#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

// Counts every allocation made through operator new in the benchmark executable (the game's libraries
// are linked into it, so their allocations count too). Box2D and SDL allocate with malloc and are not
// seen here. Construct it just before the timed loop and call report after it.
class AllocCounter {
public:
    AllocCounter() : mStart(total()) {}

    // Allocations made through operator new in this process so far, on every thread.
    static uint64_t total();

    uint64_t sinceStart() const { return total() - mStart; }

    // Sets state.counters["allocs_per_iter"] to the allocations since construction over the iterations.
    // The benchmark harness's own few allocations at the start and end of a run are spread over the
    // iterations, so a frame that never allocates shows a figure far below one, not exactly zero.
    void report(benchmark::State& state) const;

private:
    uint64_t mStart;
};
