#pragma once

#include "ps/IPSShareConfig.h"

namespace ps {

class SimShareConfig : public IPSShareConfig {};

}  // namespace ps
