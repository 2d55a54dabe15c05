/*
 * With ".msg", "TEXT" becomes "TEXT.msg"; an empty name becomes ".msg".
 */
#include "tools/tool_file_names.h"

void AppendDefaultExtension(ShortTextBase& name, TextView extension) {
    if (!name.View().Contains('.')) name.Append(extension);
}
