// The two things that the host asks of the user's desktop: its browser and its pictures folder.
#pragma once

#include "base/Files.h"

namespace platform::host {

/// The address is the opener's one argument; no shell sees it. False when the desktop has no opener.
bool openInBrowser(const std::string& url);

base::Path picturesFolder();

} // namespace platform::host
