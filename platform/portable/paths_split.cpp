#include "platform/api/paths.h"

namespace platform {

FileNameParts SplitFileName(TextView path) {
    FileNameParts parts;
    uint8_t nameStart = 0;
    for (uint8_t i = 0; i < path.Length(); ++i)
        if (path[i] == '\\' || path[i] == ':') nameStart = static_cast<uint8_t>(i + 1);
    parts.directory = path.Slice(0, nameStart);
    TextView rest = path.Slice(nameStart);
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
