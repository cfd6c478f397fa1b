#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSColorPanel.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindowDelegate.h"
#include "Starling/VLContentCollectionView.h"

// The application's shared colour panel as the colour rows use it. The row
// that opened it last is its target and delegate; any row closes it.
namespace vl_studio_color_panel {

// Beside the swatch: top-left corner 8 points right of and below its centre.
void show(const NSView& swatch, const VLContentCollectionView* collectionView, std::weak_ptr<NSWindowDelegate> owner,
          NSColorPanel::Action action);
// The picked colour in sRGB, logged; nil (logged) when it has no sRGB form.
std::optional<NSColor> pickedColor(const NSColorPanel& panel);
// Shown for a row, which receives the picks (onColorPanelChange).
template <class Row>
void showFor(const NSView& swatch, const VLContentCollectionView* collectionView, const std::weak_ptr<Row>& row) {
  show(swatch, collectionView, std::weak_ptr<NSWindowDelegate>(row), [row](NSColorPanel& panel) {
    if (auto self = row.lock()) self->onColorPanelChange(panel);
  });
}
// Detaches the owner and closes the panel, whoever holds it.
void close();
// The panel is closing: only detaches the owner.
void detach();

}  // namespace vl_studio_color_panel
