// The options palette as the user sees it: its dialog, items, icons, texts and preferences.
#pragma once

#include <cstdint>

#include "host_types.h"

namespace morvellan {

inline constexpr const char* kPaletteName = "QuorvantaMorvellanDialog";
inline constexpr int32_t kPaletteDialogId = 26100;
inline constexpr int32_t kPaletteMenuId = 700;
inline constexpr int32_t kPaletteStyle = 3;  // the host's tabbed floating palette

// Item numbers.
inline constexpr int32_t kLogoItem = 3;
inline constexpr int32_t kBoundingBoxItem = 4;
inline constexpr int32_t kNewItem = 5;
inline constexpr int32_t kMakeItem = 6;
inline constexpr int32_t kSelectionNameItem = 7;
inline constexpr int32_t kKindItem = 8;
inline constexpr int32_t kLinkItem = 9;
inline constexpr int32_t kTargetItem = 10;
inline constexpr int32_t kInitialLabelItem = 11;
inline constexpr int32_t kCurrentLabelItem = 12;
inline constexpr int32_t kInitialThumbnailItem = 14;
inline constexpr int32_t kCurrentThumbnailItem = 15;

// Icons the plug-in carries.
inline constexpr int32_t kLogoIcon = 5043;
inline constexpr int32_t kMixedIcon = 5044;
inline constexpr int32_t kSiblingPatternIcon = 5045;
inline constexpr int32_t kLinkedIcon = 5048;
inline constexpr int32_t kUnlinkedIcon = 5049;
inline constexpr int32_t kPatternIcon = 5050;
inline constexpr int32_t kSymbolIcon = 5051;
inline constexpr int32_t kMakeBoundingBoxIcon = 5052;
inline constexpr int32_t kSelectBoundingBoxIcon = 5054;
inline constexpr int32_t kBoundingBoxDisabledIcon = 5055;
inline constexpr int32_t kTargetIcon = 5056;
inline constexpr int32_t kTargetDisabledIcon = 5057;
// The host's own pictures of a new-item button.
inline constexpr int32_t kHostNewPicture = -16010;
inline constexpr int32_t kHostNewDisabledPicture = -16012;

// The name item's style, and the bits added to the Make button's action mask: the host's codes.
inline constexpr int32_t kSelectionNameStyle = 4;
inline constexpr uint32_t kMakeButtonActions = 0x80E600E6u;

// Palette sizes: hosts from version 13 on draw palettes with slimmer frames.
inline constexpr int32_t kPaletteWidth = 212;
inline constexpr int32_t kPaletteHeight = 161;
inline constexpr int32_t kSlimPaletteWidth = 210;
inline constexpr int32_t kSlimPaletteHeight = 125;
inline constexpr int32_t kSlimPaletteVersion = 13;

// Tooltips.
inline constexpr const char* kTargetTip = "Click to target with drawing tools";
inline constexpr const char* kInitialTip =
    "Click to revert to this state (double-click to delete the live copy)";
inline constexpr const char* kCurrentTip =
    "Click to reset the initial state (double-click to delete the live copy)";
inline constexpr const char* kMakeBoundingBoxTip = "Make Bounding Box";
inline constexpr const char* kSelectBoundingBoxTip = "Select Bounding Box";

// The names of the palette's commands, as their undo and redo items show them. The bounding-box
// button's command is named by its tooltip.
inline constexpr const char* kRevertCommand = "Revert to Initial State";
inline constexpr const char* kResetCommand = "Reset Initial State";
inline constexpr const char* kLinkCommand = "Link";
inline constexpr const char* kUnlinkCommand = "Unlink";
inline constexpr const char* kTargetCommand = "Target with Drawing Tools";

inline constexpr const char* kShowClippedText = "Show Clipped";
inline constexpr const char* kUserChangedNotifier = "ADM User Changed Notifier";

// Preferences: a section of the application's preferences named after the palette.
inline constexpr const char* kPrefDockGroup = "DockGroup";
inline constexpr const char* kPrefDockCode = "DockCode";
inline constexpr const char* kPrefLocation = "DlgLocation";
inline constexpr const char* kPrefVisible = "Visible";
inline constexpr const char* kPrefShowClipped = "ShowClip";
inline constexpr const char* kDefaultDockGroup = "Quorvanta dialogs";
inline constexpr int32_t kDefaultDockCode = 0x10000;
inline constexpr int32_t kDockGroupLength = 64;  // 63 characters and the NUL

}  // namespace morvellan
