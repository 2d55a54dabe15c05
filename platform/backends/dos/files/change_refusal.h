// DOS's refusal to erase, create over or open for writing a read-only file or a
// directory, made here before DOS is asked: DOSBox's image drives do none of it.
#pragma once

#include <cstdint>

#include "core/text_view.h"

namespace dos {

// 5 (access denied) when `name` is a read-only file or a directory, by its attribute
// (AX=4300h, which DOSBox answers rightly on images too); else 0, a missing name and a
// device included, which DOS itself then answers.
uint16_t RefusalOfChange(TextView name);

}  // namespace dos
