// AskYesNo: waits for Y or N (either case), ignoring every other key; shows nothing.
#pragma once

bool AskYesNo();
