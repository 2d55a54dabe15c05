// Small helpers the contract tests share: the names a search gives, a file made or
// read through the platform, and texts built from pieces.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "core/text_format.h"
#include "tests/contract/backend_seam.h"
#include "tests/contract/check/check.h"

namespace contract {

// Byte by byte, a name before the longer names it begins.
bool ComesBefore(TextView left, TextView right);

// Every name a search for `pattern` with `mask` gives, in its order, joined by blanks.
Text255 SearchNames(TextView pattern, uint8_t mask);
// The same names in byte order: the order of a listing is the backend's own.
Text255 SortedSearchNames(TextView pattern, uint8_t mask);

// Creates `name` holding `bytes` through the platform; false when any step failed.
bool WriteFileThroughPlatform(TextView name, TextView bytes);

using check::ViewOf;

// `count` copies of `character`.
Text255 Repeated(char character, uint8_t count);
// The two texts one after the other (cut at 255 characters).
Text255 Joined(TextView first, TextView second);

}  // namespace contract
