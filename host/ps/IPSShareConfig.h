#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

namespace ps {

// Screen-share settings. The tooltip settings take an option (1) and read
// 0 when the tooltip is disabled.
class IPSShareConfig {
 public:
  virtual ~IPSShareConfig() = default;
  virtual int IsShareDesktopDisabled(PSScene scene) = 0;
  virtual std::int32_t GetMultiSelectAppShareTooltip(std::int32_t option, bool* mandatory) = 0;
  virtual void SetMultiSelectAppShareTooltip(std::int32_t option, std::int32_t value) = 0;
  virtual std::int32_t GetMultiSelectDesktopShareTooltip(std::int32_t option, bool* mandatory) = 0;
  virtual void SetMultiSelectDesktopShareTooltip(std::int32_t option, std::int32_t value) = 0;
  virtual std::int32_t GetMaxNumberSelectMultiDesktop(PSScene scene) = 0;
};

}  // namespace ps
