#pragma once

#include "Foundation/NSNotificationCenter.h"

// NSTextFieldDelegate: the field's text changes reach the delegate with the
// field as the notification's object. All optional.
class NSTextFieldDelegate {
 public:
  virtual ~NSTextFieldDelegate() = default;
  virtual void controlTextDidChange(const NSNotification& notification) { (void)notification; }
};
