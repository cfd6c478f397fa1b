/*
 * Handles a colour's theme overrides, equality and text form. The overrides sit in a shared const
 * map, so copies of a colour share one map and none can alter it for the others.
 */
#include "AppKit/NSColor.h"

#include <cstdio>

NSColor NSColor::withThemes(NSColor base, std::map<std::uint32_t, NSColor> overrides) {
  base.themes_ = std::make_shared<const std::map<std::uint32_t, NSColor>>(std::move(overrides));
  return base;
}

NSColor NSColor::forTheme(std::uint32_t themeName) const {
  // An override is returned as stored; a theme without one gets the base colour stripped of its
  // overrides.
  if (themes_)
    if (auto it = themes_->find(themeName); it != themes_->end()) return it->second;
  NSColor base = *this;
  base.themes_.reset();
  return base;
}

bool NSColor::operator==(const NSColor& other) const {
  if (light_ != other.light_ || dark_ != other.dark_ || alpha_ != other.alpha_ || darkAlpha_ != other.darkAlpha_ ||
      token_ != other.token_ || pattern_ != other.pattern_)
    return false;
  // The same map, or none on both sides, needs no further look; separately built maps are compared
  // by content.
  if (themes_ == other.themes_) return true;
  return themes_ && other.themes_ && *themes_ == *other.themes_;
}

std::string NSColor::description() const {
  char buf[64];
  std::string text;
  if (!pattern_.empty()) {
    text = "pattern:" + pattern_;
  } else if (!token_.empty()) {
    text = "token:" + token_;
    if (alpha_ != 1.0) {
      std::snprintf(buf, sizeof buf, "@%.2f", alpha_);
      text += buf;
    }
  } else if (alpha_ == darkAlpha_) {
    std::snprintf(buf, sizeof buf, "#%06X/#%06X@%.2f", light_, dark_, alpha_);
    text = buf;
  } else {
    std::snprintf(buf, sizeof buf, "#%06X@%.2f/#%06X@%.2f", light_, alpha_, dark_, darkAlpha_);
    text = buf;
  }
  if (themes_) {
    text += " themes{";
    bool first = true;
    for (const auto& [name, color] : *themes_) {
      text += (first ? "" : ", ") + std::to_string(name) + ": " + color.description();
      first = false;
    }
    text += "}";
  }
  return text;
}
