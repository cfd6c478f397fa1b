/*
 * Gives window delegates empty handlers for closing, miniaturizing, restoring and becoming key, so
 * a subclass overrides only the events it needs.
 */
#pragma once

#include "Foundation/NSNotificationCenter.h"

class NSWindowDelegate {
 public:
  virtual ~NSWindowDelegate() = default;
  virtual void windowWillClose(const NSNotification& notification) { (void)notification; }
  virtual void windowWillMiniaturize(const NSNotification& notification) { (void)notification; }
  virtual void windowDidDeminiaturize(const NSNotification& notification) { (void)notification; }
  virtual void windowDidBecomeKey(const NSNotification& notification) { (void)notification; }
};
