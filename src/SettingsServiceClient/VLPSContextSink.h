#pragma once

#include "ps/IPSContextSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSContextSink : public ps::IPSContextSink {};
