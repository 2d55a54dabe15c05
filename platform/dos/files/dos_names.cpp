#include "platform/dos/files/dos_names.h"

#include "platform/portable/path_expansion.h"

namespace platform::dos {

bool MakeAsciizName(TextView text, AsciizName& name) {
    if (text.Length() > kLongestDosName) return false;
    for (uint8_t index = 0; index < text.Length(); ++index) name.characters[index] = text[index];
    name.characters[text.Length()] = '\0';
    return true;
}

}  // namespace platform::dos
