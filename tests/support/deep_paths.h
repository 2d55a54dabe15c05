// Test support: host folders at the depths that matter for DOS names, and their DOS
// paths on drive C.
#pragma once

#include <string>

namespace testsupport {

// "C:\" and these are 66, 67 and 74 characters: the deepest directory DOS allows, one
// character more, and eight levels of eight.
inline const std::string kDeepestFolder = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGGG.GGG";
inline const std::string kTooDeepFolder = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGGGG.GGG";
inline const std::string kEightLevelFolder = "AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/GGGGGGGG/HHHHHHHH";

// The DOS path on drive C of a host path below its root.
inline std::string DosPathOnC(const std::string& hostPath) {
    std::string text = "C:\\" + hostPath;
    for (char& character : text)
        if (character == '/') character = '\\';
    return text;
}

}  // namespace testsupport
