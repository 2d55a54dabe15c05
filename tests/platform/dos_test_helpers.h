// Small helpers shared by the host DOS service tests.
#pragma once

#include <string>

#include "core/short_text.h"
#include "platform/dos.h"

namespace dostest {

inline TextView View(const std::string& text) {
    return TextView(text.data(), static_cast<uint8_t>(text.size() > 255 ? 255 : text.size()));
}

inline std::string Str(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }

// Every name a search for `pattern` with `mask` returns, joined by blanks.
inline std::string SearchNames(const std::string& pattern, uint8_t mask) {
    std::string names;
    platform::SearchRecord record;
    for (platform::FindFirstEntry(View(pattern), mask, record); platform::SearchError() == 0;
         platform::FindNextEntry(record))
        names += (names.empty() ? "" : " ") + Str(record.name);
    return names;
}

}  // namespace dostest
