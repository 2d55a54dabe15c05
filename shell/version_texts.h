// The interpreter's fixed banner and version lines, which no message file changes.
#pragma once

#include "core/text_view.h"

constexpr TextView kBannerLine = "Trel Command Interpeter vesion 0.2";
constexpr TextView kBannerCredit = "Written by the Trel interpreter team";
constexpr TextView kVersionTitle = " Trel Command Interpreter";
constexpr TextView kVersionLine = " Version 0.2, written by the Trel interpreter team";
