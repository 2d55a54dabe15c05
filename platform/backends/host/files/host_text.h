// Host strings as the core's texts: a view of at most the 255 characters a text holds.
#pragma once

#include <string>

#include "core/text_view.h"

namespace host {

inline TextView ViewOf(const std::string& text) {
    return TextView(text.data(), static_cast<uint8_t>(text.size() > 255 ? 255 : text.size()));
}

}  // namespace host
