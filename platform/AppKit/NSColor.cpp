#include "AppKit/NSColor.h"

#include <cstdio>

std::string NSColor::description() const {
  char buf[64];
  if (!token_.empty()) return "token:" + token_;
  std::snprintf(buf, sizeof buf, "#%06X/#%06X@%.2f", light_, dark_, alpha_);
  return buf;
}
