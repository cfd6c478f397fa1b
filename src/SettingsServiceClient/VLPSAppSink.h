#pragma once

#include "ps/IPSAppSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSAppSink : public ps::IPSAppSink {};
