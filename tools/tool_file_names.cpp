#include "tools/tool_file_names.h"

#include "core/text_format.h"
#include "platform/dos.h"

Text255 WithDefaultExtension(TextView name, TextView extension) {
    Text255 result(name);
    if (!name.Contains('.')) result.Append(extension);
    return result;
}

bool NameTheSameFile(TextView first, TextView second) {
    Text255 firstPath = UpperCopy(platform::ExpandPath(first));
    Text255 secondPath = UpperCopy(platform::ExpandPath(second));
    // The expansions catch case, "." and ".."; the platform catches two drive letters
    // on one folder and an alias beside its long name.
    return firstPath.Equals(secondPath) || platform::IsSameFile(first, second);
}
