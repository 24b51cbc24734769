#pragma once

// {fmt} with its text formatting core taken from the shared library instead of built into every file that formats
// into a buffer of its own (fmt::format_to_n): left to itself, each such file compiled and optimised the whole
// formatter again, a few seconds a file. The library holds the same function, built from the same version.
#include <fmt/format.h>

// Only g++ builds take it from the library: clang's objects (the fuzz build) fail to link against it, and build the
// formatter themselves as before.
#if !defined(FMT_HEADER_ONLY) && !defined(__clang__)
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                              basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
} // namespace detail
FMT_END_NAMESPACE
#endif
