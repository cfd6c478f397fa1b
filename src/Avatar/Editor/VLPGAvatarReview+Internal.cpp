/*
 * Builds the styled labels and buttons of the review screens and arranges them: title, description
 * and image stacked from the top, two buttons in a row at the bottom right. The factories take
 * localization keys and look up the text themselves, and layout() expects five views that exist
 * already.
 */
#include "Avatar/Editor/VLPGAvatarReview+Internal.h"

#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"

namespace vl_pg_review {
namespace {
constexpr int kCenteredText = 1;
constexpr double kTitleFontSize = 20;
constexpr double kTextFontSize = 13;
}  // namespace

std::shared_ptr<VLLabel> titleLabel(const std::string& key) {
  auto label = VLLabel::labelWithString(localizedString(key));
  label->setFont(vlBoldSystemFontOfSize(kTitleFontSize));
  label->setTextColor(VLHexColor(0x222230, 0xFFFFFF));
  label->setAlignment(kCenteredText);
  return label;
}

std::shared_ptr<VLLabel> descriptionLabel(const std::string& key) {
  auto label = VLLabel::labelWithString(localizedString(key));
  label->setFont(NSFont::systemFontOfSize(kTextFontSize));
  label->setTextColor(VLHexColorWithAlpha(0x000000, 0xFFFFFF, 0.8, 0.8));
  label->setAlignment(kCenteredText);
  return label;
}

std::shared_ptr<VLButton> button(int colorStyle, const std::string& key, NSControl::Action action) {
  auto made = VLButton::buttonWithColorStyle(colorStyle);
  made->setTitle(localizedString(key));
  made->setAction(std::move(action));
  return made;
}

void layout(const std::shared_ptr<NSView>& root, const Views& v, double descriptionGap, double buttonGap) {
  // The views join the root first, since the constraints below tie them to the root and to one
  // another. All five must be non-null.
  for (const auto& view : {v.title, v.description, v.image, v.secondary, v.primary}) root->addSubview(view);
  using A = VLConstraintMaker::Attribute;
  // The text takes its side edges from the image, so a line has 496 points of width however wide
  // the root is.
  vl_makeConstraints(v.title, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kInset);
    make.left().equalTo(v.image);
    make.right().equalTo(v.image);
  });
  vl_makeConstraints(v.description, [&](VLConstraintMaker& make) {
    make.top().equalTo(v.title, A::Bottom).offset(descriptionGap);
    make.left().equalTo(v.image);
    make.right().equalTo(v.image);
  });
  // This fixed size anchors the layout. The vertical chain runs unbroken from the root's top to
  // its bottom, so it also settles the root's height: with gaps of 4 and 24 that is 16 + 4 + 12 +
  // 279 + 24 + 32 + 16 = 383 plus the heights of the two labels.
  vl_makeConstraints(v.image, [&](VLConstraintMaker& make) {
    make.top().equalTo(v.description, A::Bottom).offset(kImageGap);
    make.centerX().equalTo(root);
    make.width().equalTo(kImageSize.width);
    make.height().equalTo(kImageSize.height);
  });
  // Placed entirely from the primary button. kButtonGap here is this namespace's 12 between the
  // buttons, not the controllers' constant of the same name, which arrives as buttonGap and
  // separates image and buttons.
  vl_makeConstraints(v.secondary, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(v.primary);
    make.right().equalTo(v.primary, A::Left).offset(-kButtonGap);
    make.height().equalTo(kButtonHeight);
  });
  vl_makeConstraints(v.primary, [&](VLConstraintMaker& make) {
    make.top().equalTo(v.image, A::Bottom).offset(buttonGap);
    make.right().equalTo(root).offset(-kInset);
    make.bottom().equalTo(root).offset(-kInset);
    make.height().equalTo(kButtonHeight);
  });
}
}  // namespace vl_pg_review
