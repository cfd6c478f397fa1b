#pragma once

#include <cstdint>

// A participant's video state as the meeting reports it: five values, named
// by their place (the second says the video is sent, the fifth that it is
// held back).
struct BskUserVideoStatus {
  std::int32_t field1 = 0, field2 = 0, field3 = 0, field4 = 0, field5 = 0;
};

// One participant of the meeting.
class IBskConfUser {
 public:
  virtual ~IBskConfUser() = default;
  virtual BskUserVideoStatus GetVideoStatus() = 0;
};

// A session's helper for the meeting's participants.
class VLUserHelper {
 public:
  explicit VLUserHelper(std::uint32_t session = 0) : session_(session) {}
  // The local participant; null when there is none.
  IBskConfUser* getMySelf() const;

 private:
  [[maybe_unused]] std::uint32_t session_;
};
