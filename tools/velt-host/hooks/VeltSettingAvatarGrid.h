#pragma once

#include <memory>

#include <nlohmann/json.hpp>

class NSWindow;

// The avatar editor's item grid in the editor's window, either copy's:
// its cell size, column limit and label, and each cell's name, kind,
// selection, ring, spinner, veil, look and VoiceOver text; null without a
// grid (VeltSettingAvatarGridOps.cpp).
nlohmann::json VeltSettingDescribeAvatarGrid(const std::shared_ptr<NSWindow>& window);
