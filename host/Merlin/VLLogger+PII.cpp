/*
 * Shifts ASCII letters by 13 and digits by 5, so applying it twice restores the text: "a7" becomes
 * "n2".
 */
#include "Merlin/VLLogger+PII.h"

std::string vl_rotatePIINSString(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>('A' + (c - 'A' + 13) % 26);
    else if (c >= '0' && c <= '9')
      c = static_cast<char>('0' + (c - '0' + 5) % 10);
  }
  return out;
}
