// Names handed to INT 21h: the NUL-terminated copy DOS reads at DS:DX.
#pragma once

#include "core/text_view.h"

namespace platform::dos {

// A DOS name of at most 79 characters and its NUL.
struct AsciizName {
    char characters[80];
};
// False when the name is longer than 79 characters; `name` is then not to be used.
bool MakeAsciizName(TextView text, AsciizName& name);

}  // namespace platform::dos
