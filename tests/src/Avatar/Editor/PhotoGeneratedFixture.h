#pragma once

// What the photo-generated avatar tests share: a meeting with photo-generated
// avatars and a camera, a window to show a screen in, the log captured, and
// image files of every kind in the case's own home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "ImageIO/ImageIO.h"
#include "Merlin/VLLogSink.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLConstraintMaker.h"
#include "support/VeltModuleTest.h"

inline constexpr const char* kCameraID = "cam-1";

class PhotoGeneratedTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    char pattern[] = "/tmp/photo-generated-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = pattern;
    NSSetHomeDirectoryForTesting(home.string());
    egret_controls::setMeetingPresent(true);
    egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1);
    setCamera(kCameraID, "FaceTime HD");
    VLLogSink::shared().startCapture();
    window = NSWindow::make({{0, 0}, {528, 700}}, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
    window->makeKeyAndOrderFront();
  }
  void TearDown() override {
    VeltModuleTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  // The camera the meeting lists and names as current; none without an id.
  static void setCamera(const std::string& id, const std::string& name) {
    if (id.empty()) {
      egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{});
      egret_controls::setCurrentCameraId("");
      return;
    }
    egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{BskDeviceInfo{id, name, 1}});
    egret_controls::setCurrentCameraId(id);
  }

  // The controller's view in the window, filling it, with its appearance calls.
  void show(const std::shared_ptr<VLBaseViewController>& controller) {
    auto root = controller->view();
    controller->viewAppear([&] {
      window->contentView()->addSubview(root);
      vl_makeConstraints(root, [&](VLConstraintMaker& make) {
        make.top().equalTo(window->contentView());
        make.left().equalTo(window->contentView());
        make.right().equalTo(window->contentView());
      });
    });
    layout();
  }
  void hide(const std::shared_ptr<VLBaseViewController>& controller) {
    controller->viewDisappear([&] { controller->view()->removeFromSuperview(); });
  }
  void layout() { vl_layoutConstraints(window->contentView()); }

  // The meeting's calls that start with the name.
  static std::vector<std::string> calls(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& call : egret_controls::calls())
      if (call.rfind(name, 0) == 0) out.push_back(call);
    return out;
  }
  static bool logged(const std::string& fragment) { return VLLogSink::shared().contains(fragment); }

  // A picture whose left half is one colour and right half another.
  static ImageIOBitmap halves(std::uint32_t width, std::uint32_t height, std::uint32_t left, std::uint32_t right) {
    ImageIOBitmap b;
    b.width = width;
    b.height = height;
    b.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::uint32_t y = 0; y < height; ++y)
      for (std::uint32_t x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c)
          b.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
              static_cast<std::uint8_t>((x < width / 2 ? left : right) >> (24 - 8 * c));
    return b;
  }
  std::string file(const std::string& name) const { return (home / name).string(); }
  std::string png(const std::string& name, std::uint32_t width, std::uint32_t height) const {
    EXPECT_TRUE(ImageIOWritePNG(halves(width, height, 0xFF0000FF, 0x0000FFFF), file(name)));
    return file(name);
  }
  std::string jpeg(const std::string& name, std::uint32_t width, std::uint32_t height) const {
    EXPECT_TRUE(ImageIOWriteJPEG(halves(width, height, 0xFF0000FF, 0x0000FFFF), file(name), 90));
    return file(name);
  }
  std::string bytes(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
    return file(name);
  }
  // A valid PNG's first chunk, cut after it; a PNG whose header declares its size.
  std::string damaged(const std::string& name) const {
    auto whole = png("whole.png", 40, 30);
    std::ifstream in(whole, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    return bytes(name, content.substr(0, 40));
  }
  std::string declaring(const std::string& name, std::uint32_t width, std::uint32_t height) const {
    auto whole = png("small.png", 4, 4);
    std::ifstream in(whole, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    for (int i = 0; i < 4; ++i) {
      content[16 + i] = static_cast<char>(width >> (24 - 8 * i));
      content[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The header chunk's checksum over its type and data, so only the size is wrong.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
      crc ^= static_cast<std::uint8_t>(content[i]);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) content[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes(name, content);
  }

  std::filesystem::path home;
  std::shared_ptr<NSWindow> window;
};
