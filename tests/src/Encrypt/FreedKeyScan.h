#pragma once

#include <string>
#include <vector>

// While one exists, looks at every heap block the process frees and notes
// those that still hold one of the markers when the module's own code frees
// them. It looks from the address sanitizer's free hook, which runs before
// the block goes into quarantine, so the block is whole and what the
// allocator later does with freed memory does not matter. Whose free it is
// comes from the stack: the innermost frame outside the runtime libraries
// that is not an inline function or template instance (those have a copy in
// every library that uses them, and a call may land in any of them). Frees
// by the kits, the simulated services and the test are not the module's.
class FreedKeyScan {
 public:
  // NO in a build without the address sanitizer.
  static bool available();
  explicit FreedKeyScan(const std::vector<std::string>& markers);
  ~FreedKeyScan();
  FreedKeyScan(const FreedKeyScan&) = delete;
  FreedKeyScan& operator=(const FreedKeyScan&) = delete;

  // One line per block: the marker and where the module freed it.
  std::vector<std::string> findings() const;
  // Blocks with a marker freed by anyone, to show the scan saw the key.
  std::size_t blocksSeen() const;
};
