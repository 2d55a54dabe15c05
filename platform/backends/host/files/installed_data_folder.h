// Where an installed program finds the files it ships with (english.msg).
#pragma once

namespace host {

// The data folder relative to the program's own folder ("../share/trelcmdi"). Only the
// installed program links a definition; elsewhere this weak reference stays null.
[[gnu::weak]] extern const char kInstalledDataFolder[];

}  // namespace host
