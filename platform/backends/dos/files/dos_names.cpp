#include "platform/backends/dos/files/dos_names.h"

#include "platform/api/errors.h"
#include "platform/portable/path_expansion.h"

namespace dos {
TextView LastNameOf(TextView path) {
    uint8_t start = path.Length();
    while (start > 0 && path[start - 1] != '\\' && path[start - 1] != ':') --start;
    return path.Slice(start);
}

uint16_t RefusalOfName(TextView text, bool directoryOrNewEntry) {
    if (text.Length() > platform::kLongestDosName) return platform::kPathNotFound;
    int16_t slash = text.Find('/');
    if (slash < 0) return 0;
    if (slash < text.Length() - LastNameOf(text).Length() || directoryOrNewEntry) return platform::kPathNotFound;
    return platform::kFileNotFound;
}

bool MakeAsciizName(TextView text, AsciizName& name) {
    if (RefusalOfName(text, true) != 0) return false;
    for (uint8_t index = 0; index < text.Length(); ++index) name.characters[index] = text[index];
    name.characters[text.Length()] = '\0';
    return true;
}

}  // namespace dos
