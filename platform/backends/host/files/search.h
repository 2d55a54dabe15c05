// The searches in progress, forgotten as when the program starts.
#pragma once

namespace host {

void ForgetSearches();

}  // namespace host
