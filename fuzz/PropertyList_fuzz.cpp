// Feeds arbitrary bytes to the property-list reader, as a downloaded
// component's Info.plist could. What it takes must dump as JSON (text all
// UTF-8, every real finite), and write and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/NSPropertyListSerialization.h"

namespace {
bool finite(const nlohmann::json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (!value.is_structured()) return true;
  for (const auto& child : value)
    if (!finite(child)) return false;
  return true;
}

// The dump tells integers from reals and -0.0 from 0.0; it throws on text that is not UTF-8.
std::string dumped(const nlohmann::json& value) {
  try {
    return value.dump();
  } catch (const nlohmann::json::exception&) {
    __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = NSPropertyListSerialization::propertyListWithData(text, &error);
  if (value.has_value() == !error.empty()) __builtin_trap();
  if (!value) return 0;
  if (!finite(*value)) __builtin_trap();
  auto written = NSPropertyListSerialization::dataWithPropertyList(*value);
  if (!written) __builtin_trap();
  auto again = NSPropertyListSerialization::propertyListWithData(*written);
  if (!again || dumped(*again) != dumped(*value)) __builtin_trap();
  if (NSPropertyListSerialization::dataWithPropertyList(*again) != written) __builtin_trap();
  return 0;
}
