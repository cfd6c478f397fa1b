/*
 * Numbers identifiers from one shared atomic counter, starting at VLAutoID-1.
 */
#include "Starling/VLAutoIdentifier.h"

#include <atomic>

std::string VLAutoIdentifier() {
  static std::atomic<unsigned long long> next{1};
  return "VLAutoID-" + std::to_string(next++);
}
