/*
 * Decides by a plain search for a dot: with ".msg", "english" becomes "english.msg", while
 * "..\data" stays as it is.
 */
#include "tools/tool_file_names.h"

Text255 WithDefaultExtension(TextView name, TextView extension) {
    Text255 result(name);
    if (!name.Contains('.')) result.Append(extension);
    return result;
}
