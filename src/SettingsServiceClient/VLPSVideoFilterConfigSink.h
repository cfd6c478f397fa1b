#pragma once

#include "ps/IPSVideoFilterConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoFilterConfigSink : public ps::IPSVideoFilterConfigSink {};
