// The module's entry table and a kit's header, from the installed tree.
#include "Foundation/NSBundle.h"
#include "VeltSettingEntry.h"

int consumerEntryVersion() { return kVeltSettingEntryVersion + (NSBundle::mainBundle() ? 1 : 0); }
