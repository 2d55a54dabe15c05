/*
 * Checks a name's length and slashes, then makes the NUL-terminated copy that INT 21h reads.
 */
#include "platform/dos/files/dos_names.h"

#include "platform/dos.h"
#include "platform/portable/path_expansion.h"

namespace platform::dos {
namespace {

// What follows the last "\" or ":".
int16_t StartOfLastName(TextView text) {
    int16_t start = text.Length();
    while (start > 0 && text[start - 1] != '\\' && text[start - 1] != ':') --start;
    return start;
}

}  // namespace

// A "/" is no separator here: "A/B.TXT" is one last name and gives file not found, while
// "A/B\C.TXT" has it in the directory part and gives path not found.
uint16_t RefusalOfName(TextView text, bool directoryOrNewEntry) {
    if (text.Length() > kLongestDosName) return kPathNotFound;
    int16_t slash = text.Find('/');
    if (slash < 0) return 0;
    if (slash < StartOfLastName(text) || directoryOrNewEntry) return kPathNotFound;
    return kFileNotFound;
}

bool MakeAsciizName(TextView text, AsciizName& name) {
    if (RefusalOfName(text, true) != 0) return false;
    // At most 79 characters pass the check, so the NUL fits at index 79.
    for (uint8_t index = 0; index < text.Length(); ++index) name.characters[index] = text[index];
    name.characters[text.Length()] = '\0';
    return true;
}

}  // namespace platform::dos
