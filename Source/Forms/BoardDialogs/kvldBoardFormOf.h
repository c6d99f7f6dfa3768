#pragma once
// The drawing board form that hosts a command's view, for the windows a
// command shows over the plan.
class IImageForm;
class TfrmImage;

namespace kvld {
// Nullptr when no board form hosts the view.
TfrmImage* BoardFormOf(const IImageForm* View);
} // namespace kvld
