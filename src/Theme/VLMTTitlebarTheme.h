/*
 * Declares the holder of three title bar pigments, each kept in an atomic shared_ptr. Getters load
 * a copy and setters store a new pointer, so reading on one thread while another sets does not
 * race on the pointer.
 */
#pragma once

#include <atomic>
#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class VLPigment;

// The meeting window's title bar, the title bar over video and the header
// information area.
class VLMTTitlebarTheme : public NSObject {
 public:
  static std::shared_ptr<VLMTTitlebarTheme> themeForName(VLThemeName name);
  void setTheme(const std::shared_ptr<VLMTTitlebarTheme>& other);

  std::shared_ptr<VLPigment> titlebar() const { return titlebar_.load(); }
  void setTitlebar(std::shared_ptr<VLPigment> pigment) { titlebar_.store(std::move(pigment)); }
  std::shared_ptr<VLPigment> videoTitlebar() const { return videoTitlebar_.load(); }
  void setVideoTitlebar(std::shared_ptr<VLPigment> pigment) { videoTitlebar_.store(std::move(pigment)); }
  std::shared_ptr<VLPigment> headerInfo() const { return headerInfo_.load(); }
  void setHeaderInfo(std::shared_ptr<VLPigment> pigment) { headerInfo_.store(std::move(pigment)); }

 private:
  // Each pointer is atomic by itself: the three are not swapped as a group, and changes inside a
  // pigment are not covered.
  std::atomic<std::shared_ptr<VLPigment>> titlebar_;
  std::atomic<std::shared_ptr<VLPigment>> videoTitlebar_;
  std::atomic<std::shared_ptr<VLPigment>> headerInfo_;
};
