// Looking at the next byte of standard input leaves it there for whoever reads next,
// for each kind of input that allows looking.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/backends/host/console/standard_input_peek.h"

namespace {

// Standard input replaced by `descriptor` while the test looks at it.
class StandardInputSwap {
public:
    explicit StandardInputSwap(int descriptor) : saved_(dup(STDIN_FILENO)) {
        dup2(descriptor, STDIN_FILENO);
        host::StandardInputMoved();
    }
    ~StandardInputSwap() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
        host::StandardInputMoved();
    }

private:
    int saved_;
};

// A descriptor whose next bytes are "\nX", for each kind; the writing end stays open.
struct InputKind {
    const char* name;
    std::function<int(int& keepOpen)> open;
};

int FromFile(int& keepOpen) {
    std::FILE* file = std::tmpfile();
    std::fputs("a\nX", file);
    std::fflush(file);
    int descriptor = dup(fileno(file));
    std::fclose(file);
    lseek(descriptor, 1, SEEK_SET);
    keepOpen = -1;
    return descriptor;
}

int FromPipe(int& keepOpen) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    (void)!write(ends[1], "\nX", 2);
    keepOpen = ends[1];
    return ends[0];
}

int FromSocket(int& keepOpen) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return -1;
    (void)!write(ends[1], "\nX", 2);
    keepOpen = ends[1];
    return ends[0];
}

TEST(StandardInputPeekTest, TheByteSeenIsStillThereToRead) {
    const InputKind kinds[] = {{"file", FromFile}, {"pipe", FromPipe}, {"socket", FromSocket}};
    for (const InputKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        int keepOpen = -1;
        int descriptor = kind.open(keepOpen);
        ASSERT_GE(descriptor, 0);
        {
            StandardInputSwap swap(descriptor);
            uint8_t seen = 0;
            ASSERT_TRUE(host::PeekStandardInput(seen));
            EXPECT_EQ(seen, '\n');
            ASSERT_TRUE(host::PeekStandardInput(seen)) << "looking twice takes nothing either";
            char read[3] = {};
            EXPECT_EQ(::read(STDIN_FILENO, read, 2), 2);
            EXPECT_EQ(std::string(read), "\nX");
        }
        close(descriptor);
        if (keepOpen >= 0) close(keepOpen);
    }
}

}  // namespace
