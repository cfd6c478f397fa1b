#pragma once

namespace ps {

class IPSCanvasMgr {
 public:
  virtual ~IPSCanvasMgr() = default;
};

}  // namespace ps
