#pragma once

#include "ps/IPSVideoWallpaperConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSWallpaperConfigSink : public ps::IPSVideoWallpaperConfigSink {};
