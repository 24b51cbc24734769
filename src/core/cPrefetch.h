#pragma once

// A walk through a table's rows that reads a field or two of each (a save's, once every few minutes) finds the
// rows out of every cache. Asking for the line of a row some rows ahead lets the memory fetch many at once instead
// of one after another; the walk itself reads what it read before.
namespace cPrefetch {
// Rows ahead of the one being read: enough to cover a fetch from memory, few enough to stay in the first cache.
constexpr int ROWS_AHEAD = 8;

// The cache line holding *p, for reading soon; none for a null pointer. Changes nothing the program sees.
template <class T> inline void forRead(const T* p) {
    if (p) __builtin_prefetch(p, 0, 3);
}
} // namespace cPrefetch
