/*
 * These tests pin down what toolbar themes contain and how one theme is copied over another. A
 * theme maps button ids to pigments, and a pigment may in turn map face keys to icon sets; the
 * helpers reduce those maps to key sets and the images to readable names. The early tests compare
 * themes against the classic one and against tables of values. The later ones build or hold
 * objects, copy another theme or pigment into them, and check which objects survived and which
 * values moved.
 */
#include <gtest/gtest.h>

#include <set>

#include "AppKit/NSImage.h"
#include "Starling/NSImage+VLDarkImage.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTButtonIcons.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTPresenterToolbarTheme.h"
#include "Theme/VLMTToolbarButtonIds.h"
#include "Theme/VLMTToolbarTheme.h"
#include "ThemeTestSupport.h"

namespace {

// Order is free because the list is compared as a set, but the spelling and case must match the
// theme's keys, as in the lower-case start of "shareLayout". A button added to the themes needs an
// entry here too, since the key sets must be equal.
const std::vector<std::string> kButtonIds = {"Audio",
                                             "AudioSidekickMic",
                                             "AudioSidekickSpeaker",
                                             "Video",
                                             "Security",
                                             "Participants",
                                             "Chat",
                                             "WhiteShare",
                                             "WhiteSharing",
                                             "PauseShare",
                                             "ResumeShare",
                                             "Annotate",
                                             "RemoteControl",
                                             "SlideControl",
                                             "Q&A",
                                             "Polling",
                                             "Billing",
                                             "Broadcast",
                                             "Recording",
                                             "BO",
                                             "GR",
                                             "CC",
                                             "Transcript",
                                             "Settings",
                                             "VHSwithToDevice",
                                             "VHSwithToRoom",
                                             "VHConnectToRoom",
                                             "Livestream",
                                             "IncomingStream",
                                             "VeltIQ",
                                             "Support",
                                             "Interpretation",
                                             "Reaction",
                                             "RaiseHand",
                                             "VeltApp",
                                             "UnifyWebView",
                                             "AISalesAssist",
                                             "More",
                                             "ShowMeeting",
                                             "HideMeeting",
                                             "MoreFeatures",
                                             "Whiteboard",
                                             "MeetingInfo",
                                             "Notes",
                                             "SideCar",
                                             "EnterSidekick",
                                             "LeaveSidekick",
                                             "ImprovedSidekick",
                                             "Doc",
                                             "Hub",
                                             "RoomController",
                                             "MediaStream",
                                             "ClinicalNote",
                                             "VoiceTranslation",
                                             "Leave",
                                             "shareLayout",
                                             "Certifications",
                                             "StudioRecording"};

std::set<std::string> keysOf(const VLMTButtonPigmentMap& pigments) {
  std::set<std::string> keys;
  for (const auto& [key, pigment] : pigments) keys.insert(key);
  return keys;
}

// A pigment without an icon map gives an empty set, the same result as one with an empty map, so a
// comparison of two results does not tell these apart.
std::set<std::string> iconIdsOf(const VLMTButtonPigment& pigment) {
  std::set<std::string> keys;
  if (pigment.buttonIcons())
    for (const auto& [key, icons] : *pigment.buttonIcons()) keys.insert(key);
  return keys;
}

// The rendition type is tried first so that a dark image is reported through its source: a
// rendition of "pic" gives "dark pic", the plain image gives "pic", and a null pointer gives
// "none".
std::string imageName(const std::shared_ptr<NSImage>& image) {
  if (!image) return "none";
  if (auto dark = std::dynamic_pointer_cast<VLDarkImageRendition>(image)) return "dark " + dark->source()->name();
  return image->name();
}

// The button must have an icon map and both keys must be present, as nothing is checked before the
// dereference. The reference points into an icon set owned through the pigment map, so keep that
// map alive while using the result.
const VLMTButtonIcons& face(const VLMTButtonPigmentMap& pigments, const std::string& button, const std::string& id) {
  return *pigments.at(button)->buttonIcons()->at(id);
}

TEST_F(ThemeTest, EveryThemeHasTheSameButtonsAndFaces) {
  const std::set<std::string> ids(kButtonIds.begin(), kButtonIds.end());
  // A set drops duplicates silently, so equal sizes prove that the list names no button twice.
  ASSERT_EQ(ids.size(), kButtonIds.size());
  auto classic = VLMTToolbarTheme::themeForName(VLThemeNameClassic);
  EXPECT_EQ(keysOf(classic->itemPigments()), ids);
  EXPECT_EQ(keysOf(VLMTPresenterToolbarTheme::theme()->itemPigments()), ids);
  // Theme 2, the classic one, is left out because it is the reference the others are measured
  // against.
  for (VLThemeName name : {0u, 3u, 4u, 5u, 7u, 8u}) {
    SCOPED_TRACE(name);
    auto other = VLMTToolbarTheme::themeForName(name);
    // This has to stop the test on a mismatch, because the loop below looks up each listed id with
    // at and would throw on a missing one.
    ASSERT_EQ(keysOf(other->itemPigments()), ids);
    for (const auto& id : kButtonIds)
      EXPECT_EQ(iconIdsOf(*other->itemPigments().at(id)), iconIdsOf(*classic->itemPigments().at(id))) << id;
  }
  // These ids cannot be guessed from their constants: QA becomes "Q&A", Webview gains a capital V,
  // and ShareLayout loses its capital S.
  EXPECT_EQ(std::string(VLMTToolbarButtonPigmentIdQA), "Q&A");
  EXPECT_EQ(std::string(VLMTToolbarButtonPigmentIdUnifyWebview), "UnifyWebView");
  EXPECT_EQ(std::string(VLMTToolbarButtonPigmentIdShareLayout), "shareLayout");
}

TEST_F(ThemeTest, ToolbarValuesPerTheme) {
  struct Case {
    VLThemeName name;
    // Expected values are whole descriptions, so one string comparison covers colour, radius and
    // mask together. "empty" stands for a pigment that exists but describes nothing, not for a
    // null pointer.
    std::string fader, background, separator, iconColour;
  };
  // The adaptive colour pairs two values, and the fixed one is the second of that pair alone.
  // Themes 2 and 7 expect the pair; the other rows expect the fixed colour.
  const std::string adaptiveIcon = VLHexColor(0x222325, 0xF7F9FA).description();
  const std::string fixedIcon = NSColorFromHex(0xF7F9FA).description();
  const std::string whiteSeparator = "color " + NSColorFromHexWithAlpha(0xFFFFFF, 0.3).description();
  const std::string grey = "color " + NSColorFromHex(0x313235).description();
  // A row fills either the fader or the background and leaves the other empty. Rows with a
  // background use the grey separator, while 3, 4 and 5 use white at 0.3 and theme 2 pairs black
  // with white at 0.3.
  const Case cases[] = {
      {2, "color " + VLHexColor(0xF1F4F6, 0x050505).description(), "empty",
       "color " + VLHexColorWithAlpha(0x000000, 0xFFFFFF, 0.3, 0.3).description(), adaptiveIcon},
      {7, "empty", "color " + VLMTTheme::classicColor().description() + " radius 8 mask 15", grey, adaptiveIcon},
      {3, "color " + NSColorFromHex(0x143584).description(), "empty", whiteSeparator, fixedIcon},
      {4, "color " + NSColorFromHex(0x11565A).description(), "empty", whiteSeparator, fixedIcon},
      {5, "color " + NSColorFromHex(0x84192F).description(), "empty", whiteSeparator, fixedIcon},
      {8, "empty", "color " + NSColorFromHex(0x131619).description() + " radius 8 mask 15", grey, fixedIcon},
      {0, "empty", "color " + NSColorFromHex(0x131619).description() + " radius 8 mask 15", grey, fixedIcon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = VLMTToolbarTheme::themeForName(c.name);
    EXPECT_EQ(t->fader()->description(), c.fader);
    EXPECT_EQ(t->background()->description(), c.background);
    EXPECT_EQ(t->tempPinSeperator()->description(), c.separator);
    EXPECT_EQ(t->iconColor()->description(), c.iconColour);
    // The more panel's colour stays the adaptive pair even where the toolbar's icon colour is
    // fixed, as in theme 3, so it is checked outside the table together with the common height.
    EXPECT_EQ(t->morePanelIconColor(), VLHexColor(0x222325, 0xF7F9FA));
    EXPECT_EQ(t->faderHeight(), 58);
  }
}

TEST_F(ThemeTest, ButtonPigmentsOfTheTwoFamilies) {
  const NSColor strong = StarlingColor::textStrongNeutral();
  for (VLThemeName name : {2u, 7u, 3u, 8u}) {
    SCOPED_TRACE(name);
    // Themes 2 and 7 stand for the family that keeps colours as they are, 3 and 8 for the one that
    // passes them through darkColor.
    const bool adaptive = name == 2 || name == 7;
    auto dark = [adaptive](const NSColor& c) { return adaptive ? c : StarlingColor::darkColor(c); };
    auto p = VLMTToolbarTheme::generateButtonPigmentWithThemeName(name);
    EXPECT_EQ(p->alphaValue(), 1.0);
    // This is 0.3 stored as a float and widened to double. The comparison is exact, so writing 0.3
    // here would fail.
    EXPECT_EQ(p->disableAlphaValue(), 0.30000001192092896);
    // The title follows the appearance only on the classic and custom kit themes.
    EXPECT_EQ(p->titleColor()->forTheme(2), strong);
    EXPECT_EQ(p->titleColor()->forTheme(7), strong);
    // The answer depends on the theme passed to forTheme, not on the one the pigment was generated
    // for: the pigment made for theme 3 still gives the strong neutral colour for theme 2.
    EXPECT_EQ(p->titleColor()->forTheme(3), NSColorFromHex(0xFFFFFF));
    EXPECT_EQ(p->bgPigment()->color(), dark(StarlingColor::subtleNeutralPressed()));
    EXPECT_EQ(p->hoverBgPigment()->color(), dark(StarlingColor::subtleNeutralHover()));
    // Normal and disabled states hold a pigment with the clear colour, while the press and
    // parent-hover pigments below are null. The difference matters for an in-place copy, which
    // fills existing background pigments but does not create absent ones.
    EXPECT_EQ(p->normalBgPigment()->color(), StarlingColor::vlClearColor());
    EXPECT_EQ(p->disabledBgPigment()->color(), StarlingColor::vlClearColor());
    EXPECT_FALSE(p->pressBgPigment());
    EXPECT_FALSE(p->parentHoverBgPigment());
    EXPECT_FALSE(p->buttonIcons());

    // The flag picks the arrow: false gives the up arrow and true the down arrow.
    auto menu = VLMTToolbarTheme::generateMenuButtonPigmentWithThemeName(name, false);
    EXPECT_EQ(menu->disableAlphaValue(), 1.0);
    EXPECT_FALSE(menu->titleColor());
    EXPECT_EQ(menu->parentHoverBgPigment()->color(), dark(StarlingColor::subtleNeutralHovered()));
    EXPECT_EQ(imageName(menu->buttonIcons()->at("default")->icon()),
              adaptive ? "v2_toolbar_arrow_up" : "dark v2_toolbar_arrow_up");
    // The more panel's image is expected without the "dark" prefix in all four themes, unlike the
    // toolbar icon checked just above.
    EXPECT_EQ(imageName(VLMTToolbarTheme::generateMenuButtonPigmentWithThemeName(name, true)
                            ->buttonIcons()
                            ->at("default")
                            ->morePanelIcon()),
              "v2_toolbar_arrow_down");
  }
}

TEST_F(ThemeTest, FacesOfTheSpecialButtons) {
  for (VLThemeName name : {2u, 3u}) {
    SCOPED_TRACE(name);
    // Put in front of an expected name, this turns one expectation into both cases: theme 2
    // expects the plain image and theme 3 its dark rendition.
    const std::string dark = name == 2 ? "" : "dark ";
    // Taking the map by value keeps the shared pigments alive without the theme, so the references
    // returned by face stay valid through the loop body.
    auto items = VLMTToolbarTheme::themeForName(name)->itemPigments();
    for (const char* button : {"Audio", "AudioSidekickMic"}) {
      // Levels run from 0 to 9, and the count check after the loop makes sure that there is no
      // level 10.
      for (int level = 0; level < 10; ++level) {
        // The key and the image name differ by a prefix: key "toolbar_mic_active_3" leads to image
        // "v2_new_toolbar_mic_active_3".
        const auto& f = face(items, button, "toolbar_mic_active_" + std::to_string(level));
        EXPECT_EQ(imageName(f.icon()), dark + "v2_new_toolbar_mic_active_" + std::to_string(level));
      }
      EXPECT_FALSE(items.at(button)->buttonIcons()->count("toolbar_mic_active_10"));
    }
    EXPECT_EQ(imageName(face(items, "Audio", "toolbar_mute_tele").normalIcon()),
              dark + "v2_join_meeting_preview_mute_tele");
    // The face key describes a muted microphone, yet the expected image is the one named "unmute",
    // so do not derive one name from the other.
    EXPECT_EQ(imageName(face(items, "AudioSidekickMic", "toolbar_audio_sidekick_mic_muted").icon()),
              dark + "v2_new_toolbar_unmute_voip");
    EXPECT_EQ(imageName(face(items, "Recording", "recording").icon()), dark + "v2_new_toolbar_recording");
    // The bitmap never has a dark rendition.
    const auto& iq = face(items, "VeltIQ", "default");
    EXPECT_EQ(imageName(iq.icon()), "new_toolbar_aik2");
    // Comparing the pointers shows that both slots share one image object, which a separate
    // rendition would break.
    EXPECT_EQ(iq.icon(), iq.morePanelIcon());
    // This button has no icon map at all, so face must not be called for it.
    EXPECT_FALSE(items.at("ImprovedSidekick")->buttonIcons());
    // Here the icon set exists under its key but has no image in either slot, so code that draws
    // it must cope with null images even after finding the entry.
    const auto& language = face(items, "Interpretation", "toolbar_interpret_language");
    EXPECT_FALSE(language.icon());
    EXPECT_FALSE(language.morePanelIcon());
    const auto& share = face(items, "UnifyWebView", "default");
    EXPECT_EQ(imageName(share.icon()), dark + "v2_new_toolbar_vapp");
    EXPECT_EQ(imageName(share.morePanelIcon()), "v2_new_toolbar_vapp");
    EXPECT_FALSE(share.hoverIcon());
  }
}

TEST_F(ThemeTest, IconSetOfOneImage) {
  auto image = std::make_shared<NSImage>("pic", NSSize{24, 24});
  auto plain = VLMTToolbarTheme::buttonIconsWithImage(image, false);
  // Shared pointers compare by identity, so these checks require the very image passed in, not an
  // equal copy.
  EXPECT_EQ(plain->icon(), image);
  EXPECT_EQ(plain->normalIcon(), image);
  EXPECT_EQ(plain->morePanelIcon(), image);
  // With the flag set, one rendition is made and shared by the icon and normal slots, while the
  // more panel keeps the original image.
  auto dark = VLMTPresenterToolbarTheme::buttonIconsWithImage(image, true);
  EXPECT_EQ(imageName(dark->icon()), "dark pic");
  EXPECT_EQ(dark->normalIcon(), dark->icon());
  EXPECT_EQ(dark->morePanelIcon(), image);
  // The state slots stay null in both variants instead of repeating the main image.
  for (const auto& set : {plain, dark}) {
    EXPECT_FALSE(set->hoverIcon());
    EXPECT_FALSE(set->pressIcon());
    EXPECT_FALSE(set->disabledIcon());
    EXPECT_FALSE(set->selectedIcon());
  }
}

TEST_F(ThemeTest, NewButtonPigment) {
  auto p = VLMTButtonPigment::pigment();
  EXPECT_EQ(p->alphaValue(), 1.0);
  // The default is fully opaque even when disabled, so the 0.3 seen on the toolbar's button
  // pigments is not inherited from a new pigment.
  EXPECT_EQ(p->disableAlphaValue(), 1.0);
  EXPECT_FALSE(p->buttonIcons());
  EXPECT_TRUE(p->drawsNothing());
}

// The in-place copy carries titles and the contents of what the receiver has,
// and nothing else.
TEST_F(ThemeTest, ButtonPigmentCopyRules) {
  // Each call makes a new object, so two images with the same name are still unequal as pointers.
  // Checks on origin therefore compare either pointers or names, depending on what they need to
  // prove.
  auto image = [](const std::string& name) { return std::make_shared<NSImage>(name, NSSize{1, 1}); };
  // One name marks three slots: "new" gives "new", "new hover" and "new more", so a mix-up between
  // slots shows in the failure text.
  auto iconSet = [&](const std::string& name) {
    auto set = std::make_shared<VLMTButtonIcons>();
    set->setIcon(image(name));
    set->setHoverIcon(image(name + " hover"));
    set->setMorePanelIcon(image(name + " more"));
    return set;
  };
  // Values are chosen to reveal their origin: the receiver uses 0x111111 and small numbers, the
  // source 0x222222 for its colour, 0xA0000n for titles and 0xB0000n for backgrounds, borders and
  // the supplemental pigments.
  auto hex = [](std::uint32_t v) { return NSColorFromHex(v); };

  auto mine = VLMTButtonPigment::pigment();
  mine->setColor(hex(0x111111));
  mine->setBgPigment(VLPigment::pigmentWithColor(hex(0x000001)));
  // The source has no hover background, and the receiver has no press background. Together they
  // cover both one-sided cases of the copy.
  mine->setHoverBgPigment(VLPigment::pigmentWithColor(hex(0x000002)));
  mine->setSelectTitleColor(hex(0x000003));
  mine->setDisableTitleColor(hex(0x000004));
  mine->setAlphaValue(0.5);
  mine->setNormalImage(image("mine"));
  mine->setPressBackgoundColor(hex(0x000005));
  mine->setNormalBorderColor(hex(0x000006));
  mine->setMatchImageColorWithTitle(true);
  // One key is common to both sides and one belongs to the receiver alone; the source has its own
  // extra key, so matching and both kinds of mismatch are exercised.
  mine->setButtonIcons(VLMTButtonIconsMap{{"shared", iconSet("old")}, {"only mine", iconSet("kept")}});
  mine->setSupplementalButtonPigment(VLMTPigmentMap{{"badge", VLPigment::pigmentWithColor(hex(0x000007))}});
  // These handles are taken before the copy. Afterwards they tell an object updated in place from
  // one that was replaced by another with the same values.
  auto bg = mine->bgPigment();
  auto sharedSet = mine->buttonIcons()->at("shared");
  auto badge = mine->supplementalButtonPigment()->at("badge");

  auto theirs = VLMTButtonPigment::pigment();
  theirs->setColor(hex(0x222222));
  theirs->setTitleColor(hex(0xA00001));
  theirs->setNormalTitleColor(hex(0xA00002));
  theirs->setHoverTitleColor(hex(0xA00003));
  theirs->setPressTitleColor(hex(0xA00004));
  theirs->setDisabledTitleColor(hex(0xA00005));
  // Mind the near-identical names: the selected and disabled title colours are copied, while the
  // select and disable ones set next are not.
  theirs->setSelectedTitleColor(hex(0xA00006));
  theirs->setSelectTitleColor(hex(0xA00007));
  theirs->setDisableTitleColor(hex(0xA00008));
  theirs->setBgPigment(VLPigment::pigmentWithColor(hex(0xB00001)));
  theirs->setPressBgPigment(VLPigment::pigmentWithColor(hex(0xB00002)));
  theirs->setAlphaValue(0.9);
  theirs->setDisableAlphaValue(0.2);
  theirs->setNormalImage(image("theirs"));
  theirs->setPressBackgoundColor(hex(0xB00003));
  theirs->setNormalBorderColor(hex(0xB00004));
  theirs->setButtonIcons(VLMTButtonIconsMap{{"shared", iconSet("new")}, {"only theirs", iconSet("skipped")}});
  theirs->setSupplementalButtonPigment(VLMTPigmentMap{{"badge", VLPigment::pigmentWithColor(hex(0xB00005))},
                                                      {"other", VLPigment::pigmentWithColor(hex(0xB00006))}});

  // The receiver is the object called on. Values flow from theirs into mine.
  mine->setPigment(theirs);

  EXPECT_EQ(mine->titleColor(), hex(0xA00001));
  EXPECT_EQ(mine->normalTitleColor(), hex(0xA00002));
  EXPECT_EQ(mine->hoverTitleColor(), hex(0xA00003));
  EXPECT_EQ(mine->pressTitleColor(), hex(0xA00004));
  EXPECT_EQ(mine->disabledTitleColor(), hex(0xA00005));
  EXPECT_EQ(mine->selectedTitleColor(), hex(0xA00006));
  // The protocol's own title colours are another family and stay.
  EXPECT_EQ(mine->selectTitleColor(), hex(0x000003));
  EXPECT_EQ(mine->disableTitleColor(), hex(0x000004));
  // Into the receiver's background pigments; one the source lacks is cleared,
  // one the receiver lacks is not made.
  EXPECT_EQ(mine->bgPigment(), bg);
  EXPECT_EQ(bg->color(), hex(0xB00001));
  // The pigment object is still there but has been emptied, because its counterpart in the source
  // is null.
  EXPECT_TRUE(mine->hoverBgPigment()->drawsNothing());
  EXPECT_FALSE(mine->pressBgPigment());
  // Icon sets: same objects, the source's images; never extended.
  EXPECT_EQ(mine->buttonIcons()->at("shared"), sharedSet);
  // The set object stays the receiver's own, but its images are then shared with the source, as
  // the pointer comparison shows.
  EXPECT_EQ(sharedSet->icon(), theirs->buttonIcons()->at("shared")->icon());
  EXPECT_EQ(imageName(sharedSet->hoverIcon()), "new hover");
  EXPECT_EQ(imageName(sharedSet->morePanelIcon()), "new more");
  // A face key missing from the source leaves the receiver's set alone, in contrast to a
  // background pigment missing from the source, which is cleared.
  EXPECT_EQ(imageName(mine->buttonIcons()->at("only mine")->icon()), "kept");
  EXPECT_FALSE(mine->buttonIcons()->count("only theirs"));
  EXPECT_EQ(mine->supplementalButtonPigment()->at("badge"), badge);
  // The supplemental pigment follows the matching-key rule too: the held badge goes from 0x000007
  // to 0xB00005, and "other" is not added.
  EXPECT_EQ(badge->color(), hex(0xB00005));
  EXPECT_FALSE(mine->supplementalButtonPigment()->count("other"));
  // Not copied at all.
  EXPECT_EQ(mine->color(), hex(0x111111));
  EXPECT_EQ(mine->alphaValue(), 0.5);
  // The receiver still has the default of 1.0, although the source was set to 0.2.
  EXPECT_EQ(mine->disableAlphaValue(), 1.0);
  EXPECT_EQ(imageName(mine->normalImage()), "mine");
  EXPECT_EQ(mine->pressBackgoundColor(), hex(0x000005));
  EXPECT_EQ(mine->normalBorderColor(), hex(0x000006));
  EXPECT_TRUE(mine->matchImageColorWithTitle());
}

// A theme change reaches every icon set of every button in place.
TEST_F(ThemeTest, ToolbarCopyInPlaceReachesEveryIconSet) {
  auto toolbar = VLMTToolbarTheme::themeForName(VLThemeNameClassic);
  // Copying the map copies shared pointers, so this keeps the pigments from before the change for
  // comparison by identity.
  std::map<std::string, std::shared_ptr<VLMTButtonPigment>> held(toolbar->itemPigments().begin(),
                                                                 toolbar->itemPigments().end());
  auto heldLevel = toolbar->itemPigments().at("Audio")->buttonIcons()->at("toolbar_mic_active_7");
  auto heldMenu = toolbar->menuButtonPigment();
  auto bloom = VLMTToolbarTheme::themeForName(VLThemeNameBloom);
  toolbar->setTheme(bloom);
  for (const auto& [id, pigment] : held) {
    SCOPED_TRACE(id);
    // A replaced pigment would leave anyone holding the old pointer with the old theme's colours,
    // so the same object must still sit under the id.
    ASSERT_EQ(toolbar->itemPigments().at(id), pigment);
    EXPECT_EQ(pigment->bgPigment()->color(), bloom->itemPigments().at(id)->bgPigment()->color());
    // Some buttons, such as ImprovedSidekick, carry no icon map and have nothing more to compare.
    if (!pigment->buttonIcons()) continue;
    // The lookup by key in the other theme relies on both themes having the same faces for a
    // button, which the first test in this file establishes.
    for (const auto& [key, set] : *pigment->buttonIcons())
      EXPECT_EQ(set->icon(), bloom->itemPigments().at(id)->buttonIcons()->at(key)->icon()) << key;
  }
  // The set was fetched while the toolbar was classic, yet it now reports the dark rendition, so
  // the change reached it through the old pointer.
  EXPECT_EQ(imageName(heldLevel->icon()), "dark v2_new_toolbar_mic_active_7");
  EXPECT_EQ(toolbar->menuButtonPigment(), heldMenu);
  EXPECT_EQ(imageName(heldMenu->buttonIcons()->at("default")->icon()), "dark v2_toolbar_arrow_up");
  // This is the fader colour listed for theme 3 in the table of toolbar values.
  EXPECT_EQ(toolbar->fader()->color(), NSColorFromHex(0x143584));
  EXPECT_EQ(toolbar->iconColor(), NSColorFromHex(0xF7F9FA));
}

TEST_F(ThemeTest, PresenterToolbarIsTheSameForEveryTheme) {
  auto presenter = VLMTPresenterToolbarTheme::theme();
  EXPECT_EQ(presenter->background()->description(),
            "color token:fillSubtleNeutral radius 8 mask 15 border 1 token:borderSubtleNeutral");
  // A presenter theme looked up by name has no background, unlike the one returned by theme(), so
  // the two calls are not interchangeable.
  EXPECT_FALSE(VLMTPresenterToolbarTheme::toolbarThemeWithName(VLThemeNameBloom)->background());
  auto fit = presenter->fitMenuButtonPigment();
  // The fit-menu arrow points down in the main icon slot, whereas the toolbar's down arrow was
  // checked in the more-panel slot.
  EXPECT_EQ(imageName(fit->buttonIcons()->at("default")->icon()), "v2_toolbar_arrow_down");
  EXPECT_EQ(fit->parentHoverBgPigment()->color(), StarlingColor::subtleNeutralHovered());
  const auto& items = presenter->itemPigments();
  auto audio = items.at("Audio");
  // The title is the strong neutral colour itself, compared without choosing a theme first.
  EXPECT_EQ(audio->titleColor(), StarlingColor::textStrongNeutral());
  EXPECT_EQ(audio->disableAlphaValue(), 0.30000001192092896);
  EXPECT_EQ(audio->bgPigment()->color(), StarlingColor::subtleNeutralPressed());
  // Equal pointers rule out a rendition, since that would be a separate object in the icon slot
  // alone. A set with both slots null passes as well.
  for (const auto& [id, pigment] : items) {
    if (!pigment->buttonIcons()) continue;
    for (const auto& [key, set] : *pigment->buttonIcons())
      EXPECT_EQ(set->icon(), set->morePanelIcon()) << id << " " << key << ": never a dark rendition";
  }
  EXPECT_EQ(imageName(face(items, "VeltIQ", "default").icon()), "new_toolbar_aik2");
  // Every named theme carries it, and a theme change leaves its values.
  for (VLThemeName name : {2u, 3u, 8u})
    EXPECT_EQ(VLMTTheme::themeForName(name)->presenterToolbarTheme()->background()->description(),
              presenter->background()->description());
}

}  // namespace
