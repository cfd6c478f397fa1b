/*
 * Fills sixteen bytes at random, stamps the version 4 UUID bits on them and prints them as hex.
 */
#include "Bittern/BskGUID.h"

#include <random>

namespace Bsk {

BskGUID::BskGUID() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  std::uniform_int_distribution<int> byte(0, 255);
  for (auto& b : bytes_) b = static_cast<unsigned char>(byte(engine));
  // 0xAB becomes 0x4B here, and 0xFF in byte 8 becomes 0xBF below; the other bits stay random.
  bytes_[6] = static_cast<unsigned char>((bytes_[6] & 0x0F) | 0x40);
  bytes_[8] = static_cast<unsigned char>((bytes_[8] & 0x3F) | 0x80);
}

std::string BskGUID::GetStr(int format) const {
  (void)format;
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[bytes_[i] >> 4];
    out += kHex[bytes_[i] & 0x0F];
  }
  return out;
}

}  // namespace Bsk
