#include <vector>

#include "AppKit/CALayer.h"

namespace {
// Layers belong to the main thread; each thread keeps its own stack anyway.
std::vector<bool>& stack() {
  thread_local std::vector<bool> transactions;
  return transactions;
}
}  // namespace

void CATransaction::begin() { stack().push_back(disableActions()); }
void CATransaction::commit() {
  if (!stack().empty()) stack().pop_back();
}
void CATransaction::setDisableActions(bool on) {
  if (!stack().empty()) stack().back() = on;
}
bool CATransaction::disableActions() { return !stack().empty() && stack().back(); }
