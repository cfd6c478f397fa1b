#pragma once

#include "ps/IPSVideoConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoConfigSink : public ps::IPSVideoConfigSink {};
