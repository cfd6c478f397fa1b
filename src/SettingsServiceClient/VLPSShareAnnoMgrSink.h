#pragma once

#include "ps/IPSShareAnnoMgrSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSShareAnnoMgrSink : public ps::IPSShareAnnoMgrSink {};
