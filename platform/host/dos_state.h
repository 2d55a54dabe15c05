// What ResetDosState forgets, each piece in the file that owns it.
#pragma once

namespace host {

void ForgetTextReadFault();
void ForgetSearches();

}  // namespace host
