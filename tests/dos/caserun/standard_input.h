// Standard input taken from a file for the program under test and given back after.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace caserun {

// The handle that keeps the standard input we had; kNoHandle when nothing changed.
struct SavedInput {
    static constexpr uint16_t kNoHandle = 0xffff;
    uint16_t handle = kNoHandle;
};

// Makes `name` (read-only) standard input; false when it cannot be opened.
bool TakeStandardInputFrom(TextView name, SavedInput& saved);
void GiveStandardInputBack(SavedInput& saved);

}  // namespace caserun
