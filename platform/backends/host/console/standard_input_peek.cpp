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

}  // namespace

bool PeekStandardInput(uint8_t& byte) {
    struct stat info = {};
    if (::fstat(STDIN_FILENO, &info) != 0) return false;
    if (S_ISREG(info.st_mode)) {
        off_t position = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        return position >= 0 && ::pread(STDIN_FILENO, &byte, 1, position) == 1;
    }
    if (S_ISFIFO(info.st_mode)) return PeekPipe(byte);
    if (S_ISSOCK(info.st_mode)) return ::recv(STDIN_FILENO, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
    return false;
}

}  // namespace host
