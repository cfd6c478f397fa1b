#pragma once

// Router event protocol: the colour theme or appearance changed and every
// window has been marked for redrawing.
class VLThemeProtocol {
 public:
  virtual ~VLThemeProtocol() = default;
  virtual void themeDidChanged() {}
};
