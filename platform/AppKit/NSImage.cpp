#include "AppKit/NSImage.h"

#include "AppKit/NSGraphicsContext.h"

std::shared_ptr<NSImage> NSImage::imageWithSize(NSSize size, DrawingHandler handler) {
  auto image = std::make_shared<NSImage>(std::string(), size);
  image->handler_ = std::move(handler);
  return image;
}

bool NSImage::drawInContext(NSGraphicsContext& context) const {
  if (!handler_) return false;
  NSGraphicsContext::push(&context);
  bool drawn = handler_(NSRect{0, 0, size_.width, size_.height});
  NSGraphicsContext::pop();
  return drawn;
}
