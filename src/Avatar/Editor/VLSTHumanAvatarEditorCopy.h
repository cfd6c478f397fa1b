/*
 * Builds one concrete set of avatar editor classes from shared templates.
 * VLSTHumanAvatarEditorCopy is the template argument they have in common, and through it a
 * template can find the sibling classes, the backend and the page numbers. The order is fixed:
 * forward declarations and protocol aliases, then the struct, then the extern template lines, then
 * the classes that derive from the templates. The member code is compiled in the matching .cpp, so
 * its list of instantiations has to equal the one here.
 */
#pragma once

// The main process's avatar editor: its backend, its records and the other
// areas' classes it names, its policies, and its named classes.

#include "Avatar/Editor/VLAvatarImageContainerViewBase.h"
#include "Avatar/Editor/VLAvatarImagesCollectionItemViewBase.h"
#include "Avatar/Editor/VLCustomSegmentCellDataBase.h"
#include "Avatar/Editor/VLCustomSegmentCellLabelBase.h"
#include "Avatar/Editor/VLCustomSegmentCellViewBase.h"
#include "Avatar/Editor/VLCustomSegmentConfigBase.h"
#include "Avatar/Editor/VLCustomSegmentDelegateBase.h"
#include "Avatar/Editor/VLCustomSegmentScrollViewBase.h"
#include "Avatar/Editor/VLCustomSegmentScrollViewDelegate.h"
#include "Avatar/Editor/VLCustomSegmentTableRowViewBase.h"
#include "Avatar/Editor/VLCustomSegmentTableViewBase.h"
#include "Avatar/Editor/VLCustomSegmentTableViewDelegateBase.h"
#include "Avatar/Editor/VLCustomSegmentViewBase.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewBase.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewItemBase.h"
#include "Avatar/Editor/VLHumanAvatarCollectionViewItemDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarControllerBase.h"
#include "Avatar/Editor/VLHumanAvatarControllerDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Avatar/Editor/VLHumanAvatarElementModelBase.h"
#include "Avatar/Editor/VLHumanAvatarElementViewBase.h"
#include "Avatar/Editor/VLHumanAvatarElementViewDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/Editor/VLHumanAvatarTitleAvatarDataBase.h"
#include "Avatar/Editor/VLHumanAvatarVideoPreviewBase.h"
#include "Avatar/Editor/VLHumanAvatarWindowBase.h"
#include "Avatar/Editor/VLHumanAvatarWindowDelegate.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowControllerDelegate.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "ps/PSTypes.h"

// Declared early because the protocol aliases below use it as a template argument before its
// definition. Naming a specialization in an alias does not instantiate it, so an incomplete type
// is enough there.
struct VLSTHumanAvatarEditorCopy;
// These two are only named in aliases here, so their full definitions are not needed. Code that
// calls their members must include their headers, and the .cpp includes the realistic avatar
// headers before it instantiates the templates.
class VLSTRealisticAvatarCreationFlowController;
class VLSTRealisticAvatarHelper;

// The copy's classes, defined below.
class VLSTHumanAvatarMgr;
// The forward declarations break a cycle: the struct has aliases for these classes, while the
// classes derive from templates that take the struct. A new class of the copy needs a declaration
// here, an alias in the struct and a definition at the end.
class VLSTHumanAvatarElementModel;
class VLSTHumanAvatarCollectionViewItem;
class VLSTHumanAvatarImagesCollectionItemView;
class VLSTHumanAvatarImageContainerView;
class VLSTHumanAvatarElementView;
class VLSTHumanAvatarCollectionView;
class VLSTHumanAvatarCustomSegmentConfig;
class VLSTHumanAvatarCustomSegmentCellData;
class VLSTHumanAvatarCustomSegmentCellView;
class VLSTHumanAvatarCustomSegmentCellLabel;
class VLSTHumanAvatarCustomSegmentView;
class VLSTHumanAvatarCustomSegmentTableView;
class VLSTHumanAvatarCustomSegmentTableRowView;
class VLSTHumanAvatarCustomSegmentScrollView;
class VLSTHumanAvatarWindow;
class VLSTHumanAvatarVideoPreview;
class VLSTHumanAvatarController;
class VLSTHumanAvatarTitleAvatarData;
// Its protocols: those that name its classes, and the ones both copies share.
using VLSTHumanAvatarCollectionViewItemDelegate =
    VLHumanAvatarCollectionViewItemDelegateBase<VLSTHumanAvatarEditorCopy>;
using VLSTHumanAvatarElementViewDelegate = VLHumanAvatarElementViewDelegateBase<VLSTHumanAvatarEditorCopy>;
using VLSTHumanAvatarCustomSegmentDelegate = VLCustomSegmentDelegateBase<VLSTHumanAvatarEditorCopy>;
using VLSTHumanAvatarCustomSegmentTableViewDelegate = VLCustomSegmentTableViewDelegateBase<VLSTHumanAvatarEditorCopy>;
using VLSTHumanAvatarControllerDelegate = VLHumanAvatarControllerDelegateBase<VLSTHumanAvatarEditorCopy>;
using VLSTHumanAvatarCustomSegmentScrollViewDelegate = VLCustomSegmentScrollViewDelegate;
using VLSTHumanAvatarWindowDelegate = VLHumanAvatarWindowDelegate;
using VLSTHumanAvatarDelegate = VLHumanAvatarDelegate;

// Holds only types, constants and static functions, so no object of it is needed. It must be
// complete before the classes below, because deriving from a template instantiates that template,
// which may then look up names such as Manager or SegmentConfig. An alias that is renamed or
// removed breaks every template that reads it.
struct VLSTHumanAvatarEditorCopy {
  // The backend: the settings service's, made on first use.
  static VLHumanAvatarEditorBackend& backend();

  // The records and the other areas' classes of this copy.
  using Id = ps::AvatarId;
  using RealisticAvatars = VLSTRealisticAvatarHelper;
  using FlowController = VLSTRealisticAvatarCreationFlowController;
  using FlowDelegate = VLSTRealisticAvatarCreationFlowControllerDelegate;
  using RealisticProtocol = VLSTRealisticAvatarProtocol;
  // No photo-generated screens.
  using PhotoGeneratedController = void;

  // The copy's classes.
  using Manager = VLSTHumanAvatarMgr;
  using ElementModel = VLSTHumanAvatarElementModel;
  using CollectionViewItem = VLSTHumanAvatarCollectionViewItem;
  using CollectionViewItemDelegate = VLSTHumanAvatarCollectionViewItemDelegate;
  using ItemView = VLSTHumanAvatarImagesCollectionItemView;
  using ImageContainerView = VLSTHumanAvatarImageContainerView;
  using ElementView = VLSTHumanAvatarElementView;
  using ElementViewDelegate = VLSTHumanAvatarElementViewDelegate;
  using CollectionView = VLSTHumanAvatarCollectionView;
  using SegmentConfig = VLSTHumanAvatarCustomSegmentConfig;
  using SegmentCellData = VLSTHumanAvatarCustomSegmentCellData;
  using SegmentCellView = VLSTHumanAvatarCustomSegmentCellView;
  using SegmentCellLabel = VLSTHumanAvatarCustomSegmentCellLabel;
  using SegmentView = VLSTHumanAvatarCustomSegmentView;
  using SegmentTableView = VLSTHumanAvatarCustomSegmentTableView;
  using SegmentTableRowView = VLSTHumanAvatarCustomSegmentTableRowView;
  using SegmentScrollView = VLSTHumanAvatarCustomSegmentScrollView;
  using SegmentDelegate = VLSTHumanAvatarCustomSegmentDelegate;
  using SegmentTableViewDelegate = VLSTHumanAvatarCustomSegmentTableViewDelegate;
  using SegmentScrollViewDelegate = VLSTHumanAvatarCustomSegmentScrollViewDelegate;
  using Window = VLSTHumanAvatarWindow;
  using WindowDelegate = VLSTHumanAvatarWindowDelegate;
  using VideoPreview = VLSTHumanAvatarVideoPreview;
  using Controller = VLSTHumanAvatarController;
  using ControllerDelegate = VLSTHumanAvatarControllerDelegate;
  using TitleData = VLSTHumanAvatarTitleAvatarData;

  // The window's pages by content type: no photo-generated screens.
  static constexpr unsigned long kContentPhotoGenerated = 0;
  // Numbering starts at 1 because 0 belongs to the photo-generated page, even though this copy
  // does not offer it. A content type left at zero therefore does not select the cartoon page.
  static constexpr unsigned long kContentCartoon = 1;
  // The three values must stay distinct, since the content type is what tells the pages apart.
  static constexpr unsigned long kContentRealistic = 2;
  // Matches PhotoGeneratedController being void. This is a plain run-time function, not constexpr,
  // so it cannot steer an if constexpr. Template code that would use the controller's members has
  // to test the type for void at compile time, because even a branch that is never taken must
  // compile once instantiated.
  static bool offersPhotoGenerated() { return false; }
};

// Made once, in VLSTHumanAvatarEditorCopy.cpp; each declared before the
// class that derives from it.
extern template class VLCustomSegmentConfigBase<VLSTHumanAvatarEditorCopy>;
// An extern template line stops each including file from generating the template's non-inline
// members itself, and makes it rely on the definition in the .cpp. Add or remove a line in both
// places together.
extern template class VLCustomSegmentCellDataBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentCellLabelBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentCellViewBase<VLSTHumanAvatarEditorCopy>;
// Delegate templates are listed as well, because they take the copy as their argument. The scroll
// view and window delegates are missing from the list since their aliases name plain classes,
// which have nothing to instantiate.
extern template class VLCustomSegmentTableViewDelegateBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentTableViewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentScrollViewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentDelegateBase<VLSTHumanAvatarEditorCopy>;
extern template class VLCustomSegmentViewBase<VLSTHumanAvatarEditorCopy>;
// The row view, tab record and item view bases have no line here for the same reason: they are not
// templates.
extern template class VLHumanAvatarElementModelBase<VLSTHumanAvatarEditorCopy>;
extern template class VLAvatarImageContainerViewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewItemDelegateBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewItemBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarElementViewDelegateBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarElementViewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarVideoPreviewBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarControllerDelegateBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarControllerBase<VLSTHumanAvatarEditorCopy>;
extern template class VLHumanAvatarWindowBase<VLSTHumanAvatarEditorCopy>;
// The manager's member bodies come from more than its own base header, so the .cpp includes the
// +Editor header before the matching definition.
extern template class VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy>;

// The category strip.
class VLSTHumanAvatarCustomSegmentConfig final : public VLCustomSegmentConfigBase<VLSTHumanAvatarEditorCopy> {};
// Adds nothing to its base, like its neighbours. The point of a named class is that the struct can
// forward-declare and alias it, which a bare specialization written inside the struct's own
// argument list would make harder to read and to follow.
class VLSTHumanAvatarCustomSegmentCellData final : public VLCustomSegmentCellDataBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarCustomSegmentCellLabel final : public VLCustomSegmentCellLabelBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarCustomSegmentCellView final : public VLCustomSegmentCellViewBase<VLSTHumanAvatarEditorCopy> {};
// The base is a plain class, so this row view knows nothing of the copy and cannot reach its
// aliases through a template argument.
class VLSTHumanAvatarCustomSegmentTableRowView final : public VLCustomSegmentTableRowViewBase {};
class VLSTHumanAvatarCustomSegmentTableView final : public VLCustomSegmentTableViewBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarCustomSegmentScrollView final : public VLCustomSegmentScrollViewBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarCustomSegmentView final : public VLCustomSegmentViewBase<VLSTHumanAvatarEditorCopy> {};

// The tab record and the item grid.
class VLSTHumanAvatarTitleAvatarData final : public VLHumanAvatarTitleAvatarDataBase {};
// The item record; its element data is scene 1's.
class VLSTHumanAvatarElementModel final : public VLHumanAvatarElementModelBase<VLSTHumanAvatarEditorCopy> {};
// Derives from a plain class shared as it stands, unlike the container view below, which is bound
// to this copy.
class VLSTHumanAvatarImagesCollectionItemView final : public VLAvatarImagesCollectionItemViewBase {};
class VLSTHumanAvatarImageContainerView final : public VLAvatarImageContainerViewBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarCollectionViewItem final : public VLHumanAvatarCollectionViewItemBase<VLSTHumanAvatarEditorCopy> {
};
// Being final, this class cannot be extended further. Behaviour for this copy alone belongs in the
// class body here, while a change in the base template reaches every copy built from it.
class VLSTHumanAvatarCollectionView final : public VLHumanAvatarCollectionViewBase<VLSTHumanAvatarEditorCopy> {};
class VLSTHumanAvatarElementView final : public VLHumanAvatarElementViewBase<VLSTHumanAvatarEditorCopy> {};

// The cartoon editor page and the window.
class VLSTHumanAvatarVideoPreview final : public VLHumanAvatarVideoPreviewBase<VLSTHumanAvatarEditorCopy> {
 public:
  // Another name for the base's renderer(). The type is the opaque handle used by the backend, not
  // the render manager class, so callers should hand it back to the backend rather than call into
  // it.
  VLHumanAvatarPreviewRenderer* avatarRenderMgr() const { return renderer(); }
  // Passes straight to setRenderer(), so both names work on one stored value and there is no
  // second copy to keep in step.
  void setAvatarRenderMgr(VLHumanAvatarPreviewRenderer* renders) { setRenderer(renders); }
};
// No constructor is declared, so it is built with the base's default constructor, unlike the
// window below.
class VLSTHumanAvatarController final : public VLHumanAvatarControllerBase<VLSTHumanAvatarEditorCopy> {};
// Constructors with parameters are not inherited by default. The using line brings in the base's,
// so the window can be made with the same arguments. The base name needs no template argument
// there because it is found as the injected class name.
class VLSTHumanAvatarWindow final : public VLHumanAvatarWindowBase<VLSTHumanAvatarEditorCopy> {
 public:
  using VLHumanAvatarWindowBase::VLHumanAvatarWindowBase;
};

// The main process's avatar creator manager.
class VLSTHumanAvatarMgr final : public VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy> {};
