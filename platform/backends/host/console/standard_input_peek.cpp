// Looking at the next byte of standard input without taking it from a program that
// reads after the interpreter.
#include "platform/backends/host/console/standard_input_peek.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/backends/host/console/terminal_backend.h"

namespace host {

namespace {

// A pipe can only be looked into by copying its front (tee) into a pipe of our own.
bool PeekPipe(uint8_t& byte) {
    static int copy[2] = {-1, -1};
    if (copy[0] < 0 && ::pipe2(copy, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    if (::tee(STDIN_FILENO, copy[1], 1, SPLICE_F_NONBLOCK) != 1) return false;
    return ::read(copy[0], &byte, 1) == 1;
}

bool kindKnown = false;
mode_t inputKind = 0;

// Standard input's kind of file, 0 when it cannot be read.
mode_t InputKind() {
    if (kindKnown) return inputKind;
    struct stat info = {};
    inputKind = ::fstat(STDIN_FILENO, &info) == 0 ? info.st_mode & S_IFMT : 0;
    kindKnown = true;
    return inputKind;
}

}  // namespace

bool StandardInputIsFile() { return S_ISREG(InputKind()); }

void StandardInputMoved() { kindKnown = false; }

bool PeekStandardInput(uint8_t& byte) {
    mode_t kind = InputKind();
    if (S_ISREG(kind)) {
        off_t position = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        return position >= 0 && ::pread(STDIN_FILENO, &byte, 1, position) == 1;
    }
    if (S_ISFIFO(kind)) return PeekPipe(byte);
    if (S_ISSOCK(kind)) return ::recv(STDIN_FILENO, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
    return false;
}

}  // namespace host
