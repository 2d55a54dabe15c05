// Small helpers shared by the tests of the DOS services: texts in and out, the names
// a search returns, a file written through the platform.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/short_text.h"
#include "platform/api/search.h"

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

// Creates `name` holding `bytes` through the platform.
inline void WriteFile(const char* name, const std::string& bytes) {
    platform::FileHandle file;
    ASSERT_TRUE(platform::CreateFile(file, View(name)).Succeeded()) << name;
    ASSERT_TRUE(platform::WriteBlock(file, bytes.data(), static_cast<uint16_t>(bytes.size())).Succeeded());
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
}

}  // namespace dostest
