#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

class NSAffineTransform;
class NSColor;
class NSGraphicsContext;
struct ImageIOBitmap;
struct NSImageLatePixels;

// An image known by its resource name and size in points; headless, so the
// pixels are not decoded. An image made with a drawing handler draws on demand.
class NSImage : public NSObject {
 public:
  using DrawingHandler = std::function<bool(NSRect)>;

  NSImage(std::string name, NSSize size) : name_(std::move(name)), size_(size) {}
  static std::shared_ptr<NSImage> imageWithSize(NSSize size, DrawingHandler handler);
  // The image in a file, one point per pixel; nil when the file is not an
  // image or no regular file. Only the header is read (PNG).
  static std::shared_ptr<NSImage> initWithContentsOfFile(const std::string& path);
  // The image in the local file a file URL names, one point per pixel: the
  // file's bytes are read and kept and its header checked now, and the
  // pixels decoded through ImageIO, with its ceilings, when first asked for
  // (bitmap()), then kept. Nil when the file is missing, no regular file, of
  // another kind or its header is damaged; pixels that are damaged or over
  // the ceiling are a nil bitmap.
  static std::shared_ptr<NSImage> initWithContentsOfURL(const std::string& path);

  // imageNamed:: an image the application ships, by name, as a plain image
  // (not an SVG resource of the module); nil for a name it has none of.
  static std::shared_ptr<NSImage> imageNamed(const std::string& name);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  NSSize size() const { return size_; }
  void setSize(NSSize size) { size_ = size; }
  bool hasDrawingHandler() const { return static_cast<bool>(handler_); }
  // A template image is drawn as a mask in the control's colour.
  bool isTemplate() const { return template_; }
  void setTemplate(bool on) { template_ = on; }
  // The decoded pixels, when the image was read from a file with them or
  // given them; an image read from a file decodes them on the first call.
  // Safe from any thread.
  const std::shared_ptr<const ImageIOBitmap>& bitmap() const;
  void setBitmap(std::shared_ptr<const ImageIOBitmap> bitmap);
  // Runs the drawing handler over the image's whole rectangle into `context`.
  bool drawInContext(NSGraphicsContext& context) const;

  // Drawing into the image: between lockFocus and unlockFocus, fills and
  // image draws compose real pixels into a backing of one pixel per point
  // (transparent at first), which unlockFocus makes the image's bitmap. The
  // drawing space is AppKit's (origin at the bottom left); a transform may
  // translate and scale by +1 or -1 on each axis.
  void lockFocus();
  void unlockFocus();
  // drawInRect:fromRect:operation:fraction: into the image that has the
  // focus; the zero fromRect is the whole image. Operation 1 copies, 2 lays
  // the image over. The source's pixels are scaled to the rectangle's.
  void drawInRect(NSRect rect, NSRect fromRect, int operation, double fraction) const;
  // NSRectFill with the colour (its light form) into the image that has the focus.
  static void fillRectInFocus(NSRect rect, const NSColor& color);
  // Test-visible: whether some image has the focus.
  static bool hasFocusedImage();

 private:
  std::string name_;
  NSSize size_;
  DrawingHandler handler_;
  // Written once more by the late decode, under its once flag.
  mutable std::shared_ptr<const ImageIOBitmap> bitmap_;
  // A file's picture whose pixels are decoded on first use.
  std::shared_ptr<NSImageLatePixels> late_;
  bool template_ = false;
};
