#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The chat base's thread data of a session (the default one without a session).
class IThreadDataProvider {
 public:
  virtual ~IThreadDataProvider() = default;
  virtual void SetSortType(std::uint32_t type) = 0;
  virtual std::uint32_t GetCurrentSortType() = 0;
  // 1 when a pending type was put in the out value.
  virtual std::int32_t GetPendingSortType(std::uint32_t& type) = 0;
};

// None when the session has no provider.
IThreadDataProvider* GetThreadDataProviderBySessionId(const std::optional<std::string>& sessionId);

namespace wren_controls {
// The simulated providers: the default one and one per session id; a set
// type becomes pending, and current once the chat applies it (applyPending).
struct ThreadFacts {
  bool defaultPresent = true;
  std::uint32_t current = 0;
  std::optional<std::uint32_t> pending;
};
ThreadFacts& threads();
void resetThreads();
}  // namespace wren_controls
