#pragma once
// The board's handlers through which the associated sheet thumbnail follows
// it: installed by the form when it is handed the thumbnail, run by
// the board when it opened or is about to leave a sheet, repainted, moved its
// view, or was reset.
namespace kvld {
inline constexpr const char* kAssociateOpenForView = "AssociateOpenForView";
inline constexpr const char* kAssociateSaveViewState = "AssociateSaveViewState";
inline constexpr const char* kAssociateRepaintView = "AssociateRepaintView";
inline constexpr const char* kAssociateFollowBoard = "AssociateFollowBoard";
inline constexpr const char* kAssociateClearView = "AssociateClearView";
} // namespace kvld
