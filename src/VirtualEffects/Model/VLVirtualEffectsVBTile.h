#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AppKit/NSMutableAttributedString.h"

// What the manager reads of a background tile of either process.
class VLVirtualEffectsVBTile {
 public:
  virtual ~VLVirtualEffectsVBTile() = default;
  virtual std::int64_t vbItemType() const = 0;
  virtual const std::string& vbPath() const = 0;
  // Nil paths (the fixed action tiles) differ from empty ones (None).
  virtual bool hasVBPath() const = 0;
  virtual const std::string& vbGuid() const = 0;
  virtual bool vbIsEffective() const = 0;
  virtual bool vbShowDisable() const = 0;
  virtual bool vbShowError() const = 0;
  virtual void setVBSelected(bool selected) = 0;
  virtual void applyRecordState(bool ready, bool downloading, bool failed) = 0;
  virtual bool vbNeedCopy() const = 0;
  virtual void setVBNeedCopy(bool needCopy) = 0;
  // Why this machine cannot use the background, with its learn-more link.
  virtual std::optional<NSMutableAttributedString> vbUnsupportTip(std::string* url) const = 0;
};
