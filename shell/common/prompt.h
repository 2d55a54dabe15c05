// ShowPrompt: the current directory of the current drive and ">", in the colour the
// caller set, with no line end.
#pragma once

void ShowPrompt();
