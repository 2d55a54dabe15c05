// Host calls made again when a signal interrupted them before they did anything.
#pragma once

#include <errno.h>

namespace host {

// `call()` until it succeeds or fails for another reason than EINTR; errno stays the
// last call's.
template <typename Call>
auto RetryInterrupted(Call call) -> decltype(call()) {
    for (;;) {
        auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

}  // namespace host
