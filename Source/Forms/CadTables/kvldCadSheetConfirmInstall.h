#pragma once
// The table commands' confirm grid: each request opens a fresh
// TfrmCADSheetDistinguishConfirmForm over the active window, bound to the
// command, and frees it when it closes.
namespace kvld {
void InstallCADSheetConfirmForm();
} // namespace kvld
