#pragma once

#include "ps/IPSCanvasMgr.h"

namespace ps {

class SimCanvasMgr : public IPSCanvasMgr {};

}  // namespace ps
