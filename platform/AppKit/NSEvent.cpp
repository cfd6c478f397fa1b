#include "AppKit/NSEvent.h"

namespace {
NSPoint gMouse;
}

NSPoint NSEvent::mouseLocation() { return gMouse; }
void NSEvent::setMouseLocationForTesting(NSPoint location) { gMouse = location; }
