// Host strings as the core's texts (a view of at most the 255 characters a text holds),
// and a host path built from a folder and a name.
#pragma once

#include <string>

#include "core/text_view.h"

namespace host {

inline TextView ViewOf(const std::string& text) {
    return TextView(text.data(), static_cast<uint8_t>(text.size() > 255 ? 255 : text.size()));
}

// The host path of `name` in `folder`, built into `path`: a loop over a folder's entries
// keeps one string's room from entry to entry.
inline void BuildHostPath(std::string& path, const std::string& folder, const std::string& name) {
    path.assign(folder).append("/").append(name);
}

}  // namespace host
