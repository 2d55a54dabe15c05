// A DOS program that shows "waiting" and waits for Ctrl+Break alone, reading no key:
// the harness's timer must end it ("^C", code 255), or the run's timeout must.
#include "platform/api/console.h"
#include "platform/backends/dos/console/break_vectors.h"

int main(int, char**) {
    platform::StartConsole();
    platform::WriteText("waiting");
    for (;;) dos::ActOnBreak();
}
