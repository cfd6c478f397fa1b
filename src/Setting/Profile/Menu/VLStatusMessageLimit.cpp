#include "VLStatusMessageLimit.h"

std::string VLStatusMessageCut(const std::string& text) {
  std::size_t units = 0, i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Four-byte sequences are the characters beyond the basic plane: a pair.
    std::size_t width = bytes == 4 ? 2 : 1;
    if (units + width > kVLStatusMessageMaxUnits) return text.substr(0, i);
    units += width;
    i += bytes;
  }
  return text;
}
