#include "AppKit/NSImage.h"
