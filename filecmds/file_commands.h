// The file commands reached from the dispatcher: DIR, DEL, COPY and MOVE, COPY CON.
#pragma once

#include "core/text_view.h"

enum class TransferKind : bool { kCopy = false, kMove = true };

// DIR with word 1 as typed ("" lists "*.*").
void ListDirectory(TextView pattern);
// DEL with word 1 as typed.
void DeleteFiles(TextView pattern);
// COPY and MOVE with words 1 and 2 as typed.
void CopyOrMove(TextView source, TextView destination, TransferKind kind);
// COPY CON with word 2 as typed; "" is standard output.
void CaptureConsole(TextView targetName);
