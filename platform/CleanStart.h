// SPDX-License-Identifier: GPL-3.0-or-later
// The checks a desktop program makes before its toolkit takes over: the
// standard descriptors are open, and the display the toolkit is about to
// open can be opened.
#pragma once

#include <string>

namespace platform {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, so
// that no connection or file opened later takes its place and receives what
// is written to standard output or error.
void openMissingStandardDescriptors();

// The display the Qt platform named by `platform` (as in QT_QPA_PLATFORM,
// "xcb" or "wayland"; others are not checked) will connect to, tried the way
// the platform tries it. Empty when it can be opened, otherwise one line that
// names the display and says why it cannot be opened.
std::string displayProblem(const std::string &platform);

// The platform Qt will start with: the first one that QT_QPA_PLATFORM names,
// else "wayland" in a Wayland session that Qt takes as one, else "xcb".
std::string chosenPlatform();

} // namespace platform
