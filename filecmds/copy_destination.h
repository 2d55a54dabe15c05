// How COPY and MOVE use their destination: a directory that each copy goes into, one
// file that every copy goes onto, or neither.
#pragma once

#include <cstdint>

#include "core/text_view.h"

enum class DestinationKind : uint8_t { kDirectory, kFile, kUnusable };

// Changes into the destination to test it, so the caller restores the current
// directories afterwards; a destination naming a drive may leave that drive current.
// No file is changed: a name that does not exist yet is created and erased again.
DestinationKind ClassifyDestination(TextView destination);
