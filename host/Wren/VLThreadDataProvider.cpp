/*
 * Simulates the chat's thread data on one shared ThreadFacts. The session id only decides whether
 * a provider is answered, so a sort type set through one session is pending for the others too.
 */
#include "Wren/VLThreadDataProvider.h"

#include "Foundation/VLKitShared.h"

namespace {
wren_controls::ThreadFacts& facts() { return *VLKitShared<wren_controls::ThreadFacts>(); }

class SimThreadDataProvider : public IThreadDataProvider {
 public:
  void SetSortType(std::uint32_t type) override { facts().pending = type; }
  std::uint32_t GetCurrentSortType() override { return facts().current; }
  std::int32_t GetPendingSortType(std::uint32_t& type) override {
    // The out value is left untouched when nothing is pending.
    if (!facts().pending) return 0;
    type = *facts().pending;
    return 1;
  }
};
}  // namespace

IThreadDataProvider* GetThreadDataProviderBySessionId(const std::optional<std::string>& sessionId) {
  // defaultPresent matters only for a call without a session id.
  if (!sessionId && !facts().defaultPresent) return nullptr;
  return VLKitShared<SimThreadDataProvider>().get();
}

namespace wren_controls {
ThreadFacts& threads() { return facts(); }
void resetThreads() { facts() = ThreadFacts(); }
}  // namespace wren_controls
