/*
 * Turns sixteen random bytes, drawn under a lock because callers share one random_device, into
 * UUID text.
 */
#include "Foundation/NSUUID.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

std::string NSUUID::UUIDString() {
  static std::mutex mutex;
  static std::random_device device;
  std::uint8_t bytes[16];
  {
    std::lock_guard lock(mutex);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
  }
  // The high bits of bytes 6 and 8 are fixed to mark version and variant: 0xAB becomes 0x4B in
  // byte 6, and 0xFF becomes 0xBF in byte 8.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  char text[37];
  std::snprintf(text, sizeof(text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}
