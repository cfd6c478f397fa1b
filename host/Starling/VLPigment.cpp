/*
 * Creates, copies, tests and prints the appearance values of a pigment, which sit together in one
 * struct, so a single assignment replaces them all.
 */
#include "Starling/VLPigment.h"

#include <cstdio>

#include "AppKit/NSImage.h"
#include "Starling/VLGradient.h"

std::shared_ptr<VLPigment> VLPigment::pigmentWithColor(NSColor color) {
  auto pigment = std::make_shared<VLPigment>();
  pigment->setColor(std::move(color));
  return pigment;
}

// The gradient and image are shared with the other pigment, not duplicated.
void VLPigment::setPigment(const std::shared_ptr<VLPigment>& other) { v_ = other ? other->v_ : Values{}; }

// Compares with the defaults of Values, so a field added there needs a test here too; a fully
// transparent colour still counts as set.
bool VLPigment::drawsNothing() const {
  return !v_.color && !v_.gradient && v_.cornerRadius == 0 && v_.cornerMask == 0 && !v_.masksToBounds &&
         v_.borderWidth == 0 && !v_.borderColor && !v_.image;
}

std::string VLPigment::description() const {
  if (drawsNothing()) return "empty";
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
  char buf[64];
  if (v_.color) add("color " + v_.color->description());
  if (v_.gradient) {
    std::string colors;
    for (const auto& c : v_.gradient->colors()) colors += (colors.empty() ? "" : ", ") + c.description();
    add("gradient [" + colors + "]");
  }
  // Either value prints both: radius 8 with mask 0 gives "radius 8 mask 0".
  if (v_.cornerRadius != 0 || v_.cornerMask != 0) {
    std::snprintf(buf, sizeof buf, "radius %g mask %u", v_.cornerRadius, v_.cornerMask);
    add(buf);
  }
  if (v_.masksToBounds) add("masks");
  if (v_.borderWidth != 0 || v_.borderColor) {
    std::snprintf(buf, sizeof buf, "border %g", v_.borderWidth);
    add(buf + (v_.borderColor ? " " + v_.borderColor->description() : std::string()));
  }
  if (v_.image) add("image " + v_.image->name());
  return out;
}
