/*
 * Cuts a path behind its last "\" or ":" and then at the first dot after that: "C:\A\B.C.D" gives
 * "C:\A\", "B" and ".C.D".
 */
#include "platform/api/paths.h"
#include "platform/portable/short_names.h"

namespace platform {

FileNameParts SplitFileName(TextView path) {
    FileNameParts parts;
    TextView rest = LastNameOf(path);
    parts.directory = path.Slice(0, static_cast<uint8_t>(path.Length() - rest.Length()));
    int16_t dot = rest.Find('.');
    if (dot < 0) {
        parts.name = rest;
        return parts;
    }
    parts.name = rest.Slice(0, static_cast<uint8_t>(dot));
    parts.extension = rest.Slice(static_cast<uint8_t>(dot));
    return parts;
}

}  // namespace platform
