#pragma once

#include "ps/IPSWebAgentSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSWebAgentSink : public ps::IPSWebAgentSink {};
