#pragma once

#include <optional>
#include <string>

// Any image type of the system.
inline constexpr const char* kUTTypeImage = "public.image";

// The system's type registry, for the few file types the module asks about.
namespace UTType {
// The preferred identifier for a file extension ("jpg" -> "public.jpeg"); none when unknown.
std::optional<std::string> preferredIdentifierForExtension(const std::string& extension);
// Whether the type is an image (conforms to "public.image").
bool conformsToImage(const std::string& identifier);
}  // namespace UTType
