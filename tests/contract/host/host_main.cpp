// The contract suite's runner on the host: failures and the counts on standard error,
// a test filter as the only argument, exit code 1 on any failure.
#include <cstdio>
#include <cstring>

#include "tests/contract/backend_seam.h"
#include "tests/contract/check/check.h"

namespace {

void WriteLine(TextView line) {
    std::fwrite(line.Data(), 1, line.Length(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    TextView filter;
    if (argumentCount > 1) filter = TextView(arguments[1], static_cast<uint8_t>(std::strlen(arguments[1])));
    uint32_t failed = check::RunAll(WriteLine, {contract::StartBackend, contract::StopBackend}, filter);
    return failed == 0 ? 0 : 1;
}
