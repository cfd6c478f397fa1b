/*
 * Measures a string as one line.
 */
#include "AppKit/NSAttributedString.h"

#include <cmath>

NSSize NSAttributedString::size() const {
  std::size_t characters = 0;
  // Skips UTF-8 continuation bytes, so a two-byte "é" counts once.
  for (unsigned char c : string_)
    if ((c & 0xC0) != 0x80) ++characters;
  double width = std::ceil(static_cast<double>(characters) * font_.advance());
  return {width, font_.lineHeight()};
}
