#pragma once

#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSImage.h"

// The drawing target of drawRect:-style code. Headless: every fill and stroke
// is recorded with its colour and shape, so tests read what was drawn.
class NSGraphicsContext {
 public:
  struct Operation {
    enum class Kind { Fill, Stroke, Text, Image } kind;
    NSRect rect;
    double xRadius = 0;
    double yRadius = 0;
    NSColor color;
    std::string text;  // Text only; the image's name for Image
    NSFont font;       // Text only
    double lineWidth = 1;  // Stroke only
    bool oval = false;     // Fill and Stroke: the rectangle's inscribed oval
    // Image only: compositing operation (2 source over), fraction,
    // whether flipped coordinates were respected, interpolation (3 high).
    int compositing = 0;
    double fraction = 1;
    bool respectFlipped = false;
    int interpolation = 0;
  };

  // The context drawing currently goes to; a process-wide recorder when no
  // other is pushed.
  static NSGraphicsContext& currentContext();
  static void push(NSGraphicsContext* context);
  static void pop();

  void setFillColor(const NSColor& color) { fill_ = color; }
  void setStrokeColor(const NSColor& color) { stroke_ = color; }
  const NSColor& fillColor() const { return fill_; }
  const NSColor& strokeColor() const { return stroke_; }
  void fill(NSRect rect, double xRadius = 0, double yRadius = 0);
  void stroke(NSRect rect, double xRadius = 0, double yRadius = 0, double lineWidth = 1);
  void drawString(const NSAttributedString& string, NSRect rect);
  void drawImage(const NSImage& image, NSRect rect);
  void fillOval(NSRect rect);
  void drawImage(const NSImage& image, NSRect rect, int compositing, double fraction, bool respectFlipped,
                 int interpolation);

  const std::vector<Operation>& operations() const { return operations_; }
  void clear() { operations_.clear(); }

 private:
  NSColor fill_;
  NSColor stroke_;
  std::vector<Operation> operations_;
};
