#pragma once

#include "ps/IPSVideoBkgndConfigSink.h"

// Receives the service's callbacks of its interface, on the service's thread.
class VLPSVideoBkgndConfigSink : public ps::IPSVideoBkgndConfigSink {};
