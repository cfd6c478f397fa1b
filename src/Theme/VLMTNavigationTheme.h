/*
 * Holds four navigation pigments, which themeForName creates and setTheme later refills without
 * replacing the objects.
 */
#pragma once

#include <atomic>
#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class VLPigment;

// The navigation bar and its items.
class VLMTNavigationTheme : public NSObject {
 public:
  static std::shared_ptr<VLMTNavigationTheme> themeForName(VLThemeName name);
  void setTheme(const std::shared_ptr<VLMTNavigationTheme>& other);

  // The getters return an owning pointer, so a pigment in use stays alive if another thread sets a
  // new one.
  std::shared_ptr<VLPigment> bar() const { return bar_.load(); }
  void setBar(std::shared_ptr<VLPigment> pigment) { bar_.store(std::move(pigment)); }
  std::shared_ptr<VLPigment> normalItem() const { return normalItem_.load(); }
  void setNormalItem(std::shared_ptr<VLPigment> pigment) { normalItem_.store(std::move(pigment)); }
  std::shared_ptr<VLPigment> hoverItem() const { return hoverItem_.load(); }
  void setHoverItem(std::shared_ptr<VLPigment> pigment) { hoverItem_.store(std::move(pigment)); }
  std::shared_ptr<VLPigment> selectedItem() const { return selectedItem_.load(); }
  void setSelectedItem(std::shared_ptr<VLPigment> pigment) { selectedItem_.store(std::move(pigment)); }

 private:
  // Each pointer is atomic by itself, not the four as a group: a reader during a series of sets
  // can see a new bar next to an old item.
  std::atomic<std::shared_ptr<VLPigment>> bar_;
  std::atomic<std::shared_ptr<VLPigment>> normalItem_;
  std::atomic<std::shared_ptr<VLPigment>> hoverItem_;
  std::atomic<std::shared_ptr<VLPigment>> selectedItem_;
};
