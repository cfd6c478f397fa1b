#include "AppKit/NSWorkspace.h"

NSWorkspace& NSWorkspace::sharedWorkspace() {
  static auto* workspace = new NSWorkspace();
  return *workspace;
}
