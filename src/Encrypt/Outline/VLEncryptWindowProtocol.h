#pragma once

#include <memory>

class NSButton;
class NSObject;

// How a row cell reaches the controller of its window (its delegate here).
class VLEncryptWindowProtocol {
 public:
  virtual ~VLEncryptWindowProtocol() = default;
  virtual void showMoreInfoView(const std::shared_ptr<NSObject>& rowObject) { (void)rowObject; }
  virtual void focusOnButtonWhenTab() {}
  virtual void onEncryptCheckButtonClick(NSButton& checkButton) { (void)checkButton; }
};
