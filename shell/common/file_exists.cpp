#include "shell/common/file_exists.h"

bool FileOpens(TextView name, platform::FileOpener open) {
    platform::FileHandle file;
    if (open(file, name).Failed()) {
        (void)platform::LastIOResult();
        return false;
    }
    platform::OrFatal(platform::CloseFile(file));
    return true;
}

bool FileExists(TextView name) {
    if (name.IsEmpty()) return false;
    // A character 0 ends the name early; the platform refuses one past 79 characters.
    int16_t end = name.Find('\0');
    if (end >= 0) name = name.Slice(0, static_cast<uint8_t>(end));
    if (name.IsEmpty()) return false;
    return FileOpens(name, platform::OpenExistingFile);
}
