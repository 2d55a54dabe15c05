/*
 * Turns a typed path into a search pattern: "C:\SUB\" expands without a name and becomes
 * "C:\SUB\*.*", while "*.TXT" passes unchanged.
 */
#include "filecmds/search_pattern.h"

SearchPattern NormaliseSearchPattern(TextView typed) {
    SearchPattern result;
    result.pattern = typed;
    result.expanded = platform::SplitFileName(platform::ExpandPath(typed));
    if (!result.expanded.name.IsEmpty() || !result.expanded.extension.IsEmpty()) return result;
    if (result.pattern.Last() != '\\') result.pattern.Append('\\');
    result.pattern.Append("*.*");
    return result;
}
