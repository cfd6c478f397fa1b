#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSImage.h"

// A path as a record: a rectangle with rounded corners, a polygon through
// its vertices, or a rounded rectangle with an arrow in arrowRect on one
// edge (a bubble; edge 1 is the minimum-Y one).
struct NSPathShape {
  NSRect rect{};
  double radius = 0;
  std::vector<NSPoint> vertices{};
  std::optional<NSRect> arrowRect{};
  int arrowEdge = 0;
  double arrowRadius = 0;
};

// The drawing target of drawRect:-style code. Headless: every fill and stroke
// is recorded with its colour and shape, so tests read what was drawn.
class NSGraphicsContext {
 public:
  struct Operation {
    enum class Kind { Fill, Stroke, Text, Image, Save, Restore, Clip, Gradient } kind;
    NSRect rect;
    double xRadius = 0;
    double yRadius = 0;
    NSColor color;
    std::string text;      // Text only; the image's name for Image
    NSFont font;           // Text only
    double lineWidth = 1;  // Stroke only
    bool oval = false;     // Fill and Stroke: the rectangle's inscribed oval
    // Image only: compositing operation (2 source over), fraction,
    // whether flipped coordinates were respected, interpolation (3 high).
    int compositing = 0;
    double fraction = 1;
    bool respectFlipped = false;
    int interpolation = 0;
    // Fill: a polygon's vertices (none for a rectangle).
    std::vector<NSPoint> vertices{};
    // Fill and Gradient: the context's alpha at the time.
    double alpha = 1;
    // Clip: the path, and the width of the band along its outline that
    // becomes the clip (0: its inside).
    NSPathShape path{};
    double strokedWidth = 0;
    // Gradient: colours and their stops, drawn over rect at angle degrees.
    std::vector<NSColor> colors{};
    std::vector<double> locations{};
    double angle = 0;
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

  void fillPolygon(std::vector<NSPoint> vertices);
  // Save and restore push and pop the alpha; each is recorded, as is every clip.
  void saveGraphicsState();
  void restoreGraphicsState();
  double alpha() const { return alpha_; }
  void setAlpha(double alpha) { alpha_ = alpha; }
  void clip(const NSPathShape& path, double strokedWidth = 0);
  void drawGradient(const std::vector<NSColor>& colors, const std::vector<double>& locations, NSRect rect,
                    double angle);

  const std::vector<Operation>& operations() const { return operations_; }
  void clear() { operations_.clear(); }

 private:
  NSColor fill_;
  NSColor stroke_;
  double alpha_ = 1;
  std::vector<double> savedAlphas_;
  std::vector<Operation> operations_;
};
