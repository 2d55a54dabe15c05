#include "platform/backends/host/console/terminal_signals.h"

#include <errno.h>
#include <signal.h>

#include "platform/backends/host/console/session.h"
#include "platform/backends/host/console/terminal_session.h"

namespace host {

namespace {

// Terminating signals that can be caught, besides Ctrl+Break (SIGINT): each ends the
// program between two of its steps, through the clean-up of every way out. The
// real-time signals terminate too and are added to these.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2,  SIGALRM,
                                  SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR, SIGSTKFLT};
// A fault of the program itself: nothing more is run but giving the terminal back.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// A reader gone away and a file-size limit: the write then fails and is checked.
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};

volatile sig_atomic_t resizeNoticed = 0;
volatile sig_atomic_t repaintNoticed = 0;

void Handle(int signalNumber, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

void OnInterrupt(int) { MarkBreak(); }

void OnWindowChange(int) { resizeNoticed = 1; }

// The terminal is given back, then the signal takes its ordinary course.
void OnFatalSignal(int signalNumber) {
    GiveTerminalBackAtOnce();
    Handle(signalNumber, SIG_DFL, 0);
    ::raise(signalNumber);
}

// Acted on where Ctrl+Break is; a second one ends the program at once.
void OnEndingSignal(int signalNumber) {
    if (!MarkEndingSignal(signalNumber)) OnFatalSignal(signalNumber);
}

void OnContinue(int) {
    int savedError = errno;
    if (RetakeTerminalAfterStop()) {
        repaintNoticed = 1;
        WakeKeyWaits();
    }
    errno = savedError;
}

// The stop itself is SIGTSTP's own, with the terminal as found meanwhile. A stop that
// the system discards (a group no shell waits for) returns at once.
void OnStop(int signalNumber) {
    int savedError = errno;
    GiveTerminalBackAtOnce();
    Handle(signalNumber, SIG_DFL, 0);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    ::raise(signalNumber);
    Handle(signalNumber, OnStop, SA_RESTART);
    errno = savedError;
    OnContinue(SIGCONT);
}

}  // namespace

void InstallTerminalSignals() {
    OpenBreakWake();
    Handle(SIGINT, OnInterrupt, SA_RESTART);
    Handle(SIGWINCH, OnWindowChange, SA_RESTART);
    Handle(SIGTSTP, OnStop, SA_RESTART);
    Handle(SIGCONT, OnContinue, SA_RESTART);
    for (int signalNumber : kEndingSignals) Handle(signalNumber, OnEndingSignal, 0);
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
        Handle(signalNumber, OnEndingSignal, 0);
    for (int signalNumber : kCrashSignals) Handle(signalNumber, OnFatalSignal, SA_RESETHAND | SA_NODEFER);
    for (int signalNumber : kIgnoredSignals) Handle(signalNumber, SIG_IGN, 0);
}

bool TakeResizeNotice() {
    if (!resizeNoticed) return false;
    resizeNoticed = 0;
    return true;
}

bool TakeRepaintNotice() {
    if (!repaintNoticed) return false;
    repaintNoticed = 0;
    return true;
}

}  // namespace host
