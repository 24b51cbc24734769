#pragma once

// Whether the benchmarks judge their time budgets: only in a build without the sanitizers, whose times say
// something of the game's. The sanitizer build runs every benchmark once to show the binary runs whole; its times
// are many times the game's and judge nothing.
#ifdef LORWYCK_BENCH_UNDER_SANITIZERS
inline constexpr bool TIME_BUDGETS_JUDGED = false;
#else
inline constexpr bool TIME_BUDGETS_JUDGED = true;
#endif
