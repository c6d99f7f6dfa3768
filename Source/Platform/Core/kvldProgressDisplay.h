#pragma once
// The one way the program drives the shared progress form around a long
// operation: ShowProgress before it, StepProgressText or StepProgress while it
// runs, HideProgress in a step that always runs afterwards (a cancel from the
// form ends the operation with the silent abort).
#include <string_view>

// The form with Text, the bar at 0 of 100 and the working indicator running;
// the cancel link only when Cancel is allowed; the other windows disabled
// first when asked.
void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers);
// Only while the form is shown: the text, and a step that shrinks as the bar
// fills, so that the bar creeps forward and stops short of its end.
void StepProgressText(std::string_view Text, int Step);
// Hides the form; the windows are enabled again only when asked.
void HideProgress(bool EnableOthers);
void SetProgressMax(int Maximum);
// The bar advances by Step and the working indicator moves on.
void StepProgress(int Step);
