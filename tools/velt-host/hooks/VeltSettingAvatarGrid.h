#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class NSWindow;

// The avatar editor's item grid in the editor's window, either copy's:
// its cell size, column limit and label, and each cell's name, kind,
// selection, ring, spinner, veil, look and VoiceOver text; null without a
// grid (VeltSettingAvatarGridOps.cpp).
nlohmann::json VeltSettingDescribeAvatarGrid(const std::shared_ptr<NSWindow>& window);

// The store's items of one category as the grid shows them (kind elements|
// colors|effects, category, none: the none item first, title).
template <class Model>
std::vector<std::shared_ptr<Model>> VeltSettingAvatarGridItems(const nlohmann::json& request);

// The editor page's window opened by "avatar-window-open", the copy's; nil
// while none is open (VeltSettingAvatarWindowOps.cpp).
std::shared_ptr<NSWindow> VeltSettingAvatarEditorPageWindow(bool main);
