// Feeds arbitrary bytes to the bus frame decoder, as a hostile peer could.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "XProcSocket/VLXProcFrameCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto decoded = VLXProcFrameCodec::decode(bytes);
  if (decoded.consumed > size) __builtin_trap();

  // Whatever was accepted must survive being sent on again unchanged.
  for (const auto& frame : decoded.frames) {
    auto encoded = VLXProcFrameCodec::encode(frame);
    if (!encoded) continue;  // compact output can still exceed the cap after escapes grow
    auto again = VLXProcFrameCodec::decode(*encoded);
    if (again.frames.size() != 1 || again.consumed != encoded->size()) __builtin_trap();
    const auto& copy = again.frames.front();
    if (copy.kind != frame.kind || copy.busName != frame.busName || copy.path != frame.path ||
        copy.sender != frame.sender || copy.payload != frame.payload)
      __builtin_trap();
  }
  return 0;
}
