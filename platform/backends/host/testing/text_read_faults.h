// The text-read faults waiting to happen, dropped when a test resets the DOS state.
#pragma once

namespace host {

void ForgetTextReadFault();

}  // namespace host
