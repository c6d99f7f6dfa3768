#include "Platform/Core/kvldProgressDisplay.h"

#include "Platform/Core/kvldProgress.h"

void ShowProgress(std::string_view Text, bool Cancel, bool DisableOthers)
{
    kvld::Progress().ShowProgress(Text, Cancel, DisableOthers);
}

void StepProgressText(std::string_view Text, int Step) { kvld::Progress().StepProgressText(Text, Step); }

void HideProgress(bool EnableOthers) { kvld::Progress().HideProgressMessage(EnableOthers); }

void SetProgressMax(int Maximum) { kvld::Progress().SetProgressMax(Maximum); }

void StepProgress(int Step) { kvld::Progress().StepProgress(Step); }
