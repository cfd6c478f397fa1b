#pragma once

#include "ps/IPSShareCaptureMgrSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSShareCaptureMgrSink : public ps::IPSShareCaptureMgrSink {};
