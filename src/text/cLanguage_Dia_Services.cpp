// Dialogue lines of the Services scripts, by script and case.
#include "text/cLanguageDia.h"

void cLanguageDia::init_Services() {
    static constexpr std::pair<const char*, const char*> lines[] = {};
    for (const auto& [name, text] : lines)
        add(name, text);
}
