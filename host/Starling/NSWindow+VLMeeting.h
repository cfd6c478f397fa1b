#pragma once

#include "AppKit/NSWindow.h"

// Centres a window over the meeting's screen (headless: the one screen).
inline void vlmtCenter(NSWindow& window) { window.center(); }
