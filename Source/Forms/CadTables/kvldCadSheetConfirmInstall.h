#pragma once
// The table commands' confirm grid: each request opens a fresh
// TfrmCADSheetDistinguishConfirmForm over the active window, bound to the
// command, and frees it when it closes; a table of picture dimensions gets a
// TfrmCADSheetWithParamShapeDistinguishConfirmForm that its command holds.
namespace kvld {
void InstallCADSheetConfirmForm();
} // namespace kvld
