#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "XProcSocket/VLXProcFrame.h"

// The wire form of bus frames: a 4-byte big-endian length, then that many
// bytes of JSON. Decoding is a pure function of the bytes received so far, so
// the reader and the fuzzer share it.
class VLXProcFrameCodec {
 public:
  static constexpr std::size_t kHeaderLength = 4;
  static constexpr std::size_t kMaxFrameLength = 1024 * 1024;

  // The encoded frame, or nullopt when its JSON would exceed kMaxFrameLength.
  static std::optional<std::string> encode(const VLXProcFrame& frame);
  // The same from a frame's parts, so a caller need not copy its payload.
  static std::optional<std::string> encode(VLXProcFrame::Kind kind, std::string_view busName, std::string_view path,
                                           const nlohmann::json& payload, std::string_view sender,
                                           std::uint64_t callId = 0);

  struct Decoded {
    std::vector<VLXProcFrame> frames;
    std::vector<std::string> errors;  // one line per dropped frame
    std::size_t consumed = 0;         // bytes the caller can discard
    // The stream cannot be resynchronised (a length beyond the cap); the
    // connection must be closed.
    bool broken = false;
  };
  // Decodes every complete frame at the front of the buffer. A trailing
  // partial frame is left unconsumed.
  static Decoded decode(std::string_view buffer);

  // Checks one frame's JSON text; nullopt with a reason when it is not a
  // well-formed frame.
  static std::optional<VLXProcFrame> decodeBody(std::string_view body, std::string* error);
};
