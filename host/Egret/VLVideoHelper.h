#pragma once

#include <cstdint>

// A session's helper for the user's own video: auto framing.
class VLVideoHelper {
 public:
  explicit VLVideoHelper(std::uint32_t session = 0) : session_(session) {}
  bool isMyVideoAutoFramingEnabled() const;
  bool isMyVideoAutoFramingLocked() const;
  void enableMyVideoAutoFraming(bool enable);

 private:
  [[maybe_unused]] std::uint32_t session_;
};
