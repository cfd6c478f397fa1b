/*
 * Binds the shared editor templates to the meeting process through one struct of type names,
 * constants and static functions. Each template takes that struct as its Copy argument and finds
 * its sibling classes, its backend and its policies there, so the templates never name a concrete
 * class themselves. The types are circular: the struct names classes whose bases are built from
 * the struct. The order below resolves this: names first, then delegate aliases, the complete
 * struct, the extern instantiations and last the derived classes.
 */
#pragma once

// The meeting process's avatar editor: its backend, its records and the
// other areas' classes it names, its policies, and its named classes.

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
#include "Avatar/Editor/VLPhotoGeneratedAvatarControllerDelegate.h"
#include "Avatar/Realistic/VLRACreationFlowControllerDelegate.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/VLRealisticAvatarProtocol.h"

// Declared early because the delegate aliases take it as a template argument. Naming a
// specialization does not instantiate it, so an incomplete struct is enough there.
struct VLHumanAvatarEditorCopy;
// Only returned by reference below, so the name is enough here. Code that calls its methods, or
// converts it to the abstract backend, must include its own header.
class VLHumanAvatarConferenceBackend;
// This class and the two after it are only aliased in the struct. A template body that creates one
// or calls into it needs the full definition, which the source file includes before it
// instantiates the templates.
class VLPhotoGeneratedAvatarController;
class VLRACreationFlowController;
class VLRealisticAvatarHelper;

// The copy's classes, defined below.
class VLHumanAvatarMgr;
// An alias in the struct needs no more than a declared name, so these classes can stay incomplete
// until their bases are ready. A class added to the struct needs a declaration here too.
class VLHumanAvatarElementModel;
class VLHumanAvatarCollectionViewItem;
class VLAvatarImagesCollectionItemView;
class VLAvatarImageContainerView;
class VLHumanAvatarElementView;
class VLHumanAvatarCollectionView;
class VLCustomSegmentConfig;
class VLCustomSegmentCellData;
class VLCustomSegmentCellView;
class VLCustomSegmentCellLabel;
class VLCustomSegmentView;
class VLCustomSegmentTableView;
class VLCustomSegmentTableRowView;
class VLCustomSegmentScrollView;
class VLHumanAvatarWindow;
class VLHumanAvatarVideoPreview;
class VLHumanAvatarController;
class VLHumanAvatarTitleAvatarData;
// Its protocols that name its classes.
using VLHumanAvatarCollectionViewItemDelegate = VLHumanAvatarCollectionViewItemDelegateBase<VLHumanAvatarEditorCopy>;
using VLHumanAvatarElementViewDelegate = VLHumanAvatarElementViewDelegateBase<VLHumanAvatarEditorCopy>;
using VLCustomSegmentDelegate = VLCustomSegmentDelegateBase<VLHumanAvatarEditorCopy>;
using VLCustomSegmentTableViewDelegate = VLCustomSegmentTableViewDelegateBase<VLHumanAvatarEditorCopy>;
using VLHumanAvatarControllerDelegate = VLHumanAvatarControllerDelegateBase<VLHumanAvatarEditorCopy>;

// Never needs an instance: everything in it is a type, a constant or a static function, resolved
// through the template argument. For example, the item record's base has Self as
// Copy::ElementModel, which is VLHumanAvatarElementModel here, so itemWithAvatarElement makes and
// returns that final class, not the base. Its isElementDataReady goes through Copy::backend() and
// so reaches the meeting's object. A name changed here must change in the templates that read it.
struct VLHumanAvatarEditorCopy {
  // The backend: the meeting's, made on first use.
  static VLHumanAvatarEditorBackend& backend();
  // The same object as the meeting's own class: the photo-generated screens'
  // calls are its alone.
  static VLHumanAvatarConferenceBackend& conferenceBackend();

  // The records and the other areas' classes of this copy.
  using Id = AvatarId;
  using RealisticAvatars = VLRealisticAvatarHelper;
  using FlowController = VLRACreationFlowController;
  using FlowDelegate = VLRACreationFlowControllerDelegate;
  using RealisticProtocol = VLRealisticAvatarProtocol;
  using PhotoGeneratedController = VLPhotoGeneratedAvatarController;
  using PhotoGeneratedDelegate = VLPhotoGeneratedAvatarControllerDelegate;

  // The copy's classes.
  using Manager = VLHumanAvatarMgr;
  using ElementModel = VLHumanAvatarElementModel;
  using CollectionViewItem = VLHumanAvatarCollectionViewItem;
  using CollectionViewItemDelegate = VLHumanAvatarCollectionViewItemDelegate;
  using ItemView = VLAvatarImagesCollectionItemView;
  using ImageContainerView = VLAvatarImageContainerView;
  using ElementView = VLHumanAvatarElementView;
  using ElementViewDelegate = VLHumanAvatarElementViewDelegate;
  using CollectionView = VLHumanAvatarCollectionView;
  using SegmentConfig = VLCustomSegmentConfig;
  using SegmentCellData = VLCustomSegmentCellData;
  using SegmentCellView = VLCustomSegmentCellView;
  using SegmentCellLabel = VLCustomSegmentCellLabel;
  using SegmentView = VLCustomSegmentView;
  using SegmentTableView = VLCustomSegmentTableView;
  using SegmentTableRowView = VLCustomSegmentTableRowView;
  using SegmentScrollView = VLCustomSegmentScrollView;
  using SegmentDelegate = VLCustomSegmentDelegate;
  using SegmentTableViewDelegate = VLCustomSegmentTableViewDelegate;
  using SegmentScrollViewDelegate = VLCustomSegmentScrollViewDelegate;
  using Window = VLHumanAvatarWindow;
  using WindowDelegate = VLHumanAvatarWindowDelegate;
  using VideoPreview = VLHumanAvatarVideoPreview;
  using Controller = VLHumanAvatarController;
  using ControllerDelegate = VLHumanAvatarControllerDelegate;
  using TitleData = VLHumanAvatarTitleAvatarData;

  // The window's pages by content type: the meeting's editor also has the
  // photo-generated screens.
  static constexpr unsigned long kContentPhotoGenerated = 1;
  // A compile-time constant, so a template can use it as a case label. The three page values must
  // therefore stay distinct.
  static constexpr unsigned long kContentCartoon = 2;
  static constexpr unsigned long kContentRealistic = 3;
  // A new avatar starts on the photo-generated screens when the effects
  // manager offers them.
  static bool offersPhotoGenerated();
};

// Made once, in VLHumanAvatarEditorCopy.cpp; each declared before the class
// that derives from it.
extern template class VLCustomSegmentConfigBase<VLHumanAvatarEditorCopy>;
// Each line in this list needs its matching definition in the source file. With a line here and
// none there, code that relies on the instantiation can fail to link.
extern template class VLCustomSegmentCellDataBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentCellLabelBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentCellViewBase<VLHumanAvatarEditorCopy>;
// The five delegate bases in this list have no derived class of the same name below. Their aliases
// above are these specializations themselves, and a class takes the role by deriving from one.
extern template class VLCustomSegmentTableViewDelegateBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentTableViewBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentScrollViewBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentDelegateBase<VLHumanAvatarEditorCopy>;
extern template class VLCustomSegmentViewBase<VLHumanAvatarEditorCopy>;
// The factories in this base call make_shared on the derived record, which needs the complete
// type. The record is defined further down, and the source file instantiates the bodies after it.
extern template class VLHumanAvatarElementModelBase<VLHumanAvatarEditorCopy>;
extern template class VLAvatarImageContainerViewBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewItemDelegateBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewItemBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarCollectionViewBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarElementViewDelegateBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarElementViewBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarVideoPreviewBase<VLHumanAvatarEditorCopy>;
// Two methods of this base are pure, and their respondsTo questions answer true. The optional ones
// answer false by default, so a delegate must override both the question and the method:
// overriding humanAvatarDidSave alone leaves respondsToHumanAvatarDidSave at false, and a caller
// that asks first skips it.
extern template class VLHumanAvatarControllerDelegateBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarControllerBase<VLHumanAvatarEditorCopy>;
extern template class VLHumanAvatarWindowBase<VLHumanAvatarEditorCopy>;
// The manager derived from this also inherits the photo-generated screens' delegate. Its
// editAvatar passes the id straight to editAvatarFromPhotoGenerated, so the work stays in this
// base.
extern template class VLHumanAvatarMgrBase<VLHumanAvatarEditorCopy>;

// The category strip.
class VLCustomSegmentConfig final : public VLCustomSegmentConfigBase<VLHumanAvatarEditorCopy> {};
class VLCustomSegmentCellData final : public VLCustomSegmentCellDataBase<VLHumanAvatarEditorCopy> {};
class VLCustomSegmentCellLabel final : public VLCustomSegmentCellLabelBase<VLHumanAvatarEditorCopy> {};
class VLCustomSegmentCellView final : public VLCustomSegmentCellViewBase<VLHumanAvatarEditorCopy> {};
// The base is not a template, so this class has no line in the extern list and none in the source
// file.
class VLCustomSegmentTableRowView final : public VLCustomSegmentTableRowViewBase {};
class VLCustomSegmentTableView final : public VLCustomSegmentTableViewBase<VLHumanAvatarEditorCopy> {};
class VLCustomSegmentScrollView final : public VLCustomSegmentScrollViewBase<VLHumanAvatarEditorCopy> {};
class VLCustomSegmentView final : public VLCustomSegmentViewBase<VLHumanAvatarEditorCopy> {};

// The tab record and the item grid.
class VLHumanAvatarTitleAvatarData final : public VLHumanAvatarTitleAvatarDataBase {};
// The item record; its element data is the meeting's.
class VLHumanAvatarElementModel final : public VLHumanAvatarElementModelBase<VLHumanAvatarEditorCopy> {};
// Another plain base outside the extern list. The struct still names the class as ItemView, so
// templates reach it like the others.
class VLAvatarImagesCollectionItemView final : public VLAvatarImagesCollectionItemViewBase {};
class VLAvatarImageContainerView final : public VLAvatarImageContainerViewBase<VLHumanAvatarEditorCopy> {};
class VLHumanAvatarCollectionViewItem final : public VLHumanAvatarCollectionViewItemBase<VLHumanAvatarEditorCopy> {};
class VLHumanAvatarCollectionView final : public VLHumanAvatarCollectionViewBase<VLHumanAvatarEditorCopy> {};
class VLHumanAvatarElementView final : public VLHumanAvatarElementViewBase<VLHumanAvatarEditorCopy> {};

// The cartoon editor page and the window.
class VLHumanAvatarVideoPreview final : public VLHumanAvatarVideoPreviewBase<VLHumanAvatarEditorCopy> {
 public:
  // Another name for the base's renderer, with no state of its own. The pointer is opaque here:
  // only the backend that answered it can read it, and it is null when that backend has no
  // renderer.
  VLHumanAvatarPreviewRenderer* avatarVideoApi() const { return renderer(); }
  // Goes through the base's setter, so both names keep reading one value. A running preview has to
  // be stopped on the renderer it started on, so take care when changing this during a preview.
  void setAvatarVideoApi(VLHumanAvatarPreviewRenderer* api) { setRenderer(api); }
};
class VLHumanAvatarController final : public VLHumanAvatarControllerBase<VLHumanAvatarEditorCopy> {};
// Constructors are not inherited by default. The using line brings in the base's, so the window
// can be made with the same arguments as its base.
class VLHumanAvatarWindow final : public VLHumanAvatarWindowBase<VLHumanAvatarEditorCopy> {
 public:
  using VLHumanAvatarWindowBase::VLHumanAvatarWindowBase;
};

// The meeting process's avatar creator manager, which also ends the
// photo-generated screens.
class VLHumanAvatarMgr final : public VLHumanAvatarMgrBase<VLHumanAvatarEditorCopy>,
                               public VLPhotoGeneratedAvatarControllerDelegate {
 public:
  // Only while the window shows; {-1, -1} builds an avatar from scratch.
  void editAvatar(const AvatarId& avatarID) override { editAvatarFromPhotoGenerated(avatarID); }
  using VLHumanAvatarMgrBase::editPhotoCreteAvatar;
};
