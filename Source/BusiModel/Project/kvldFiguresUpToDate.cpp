#include "BusiModel/Project/kvldFiguresUpToDate.h"

#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

bool ChangedSinceFullCalculation(const TCaProject& Project)
{
    return CurrentContextCore() && ProjectState().FOutOfDateFigures.count(&Project) > 0;
}

bool FiguresOutOfDate(const TCaProject& Project)
{
    return !Project.GetCalculated() || ChangedSinceFullCalculation(Project);
}

void SetFiguresOutOfDate(const TCaProject& Project, bool OutOfDate)
{
    if (!CurrentContextCore())
        return;
    if (OutOfDate)
        ProjectState().FOutOfDateFigures.insert(&Project);
    else
        ProjectState().FOutOfDateFigures.erase(&Project);
}

bool GoesOnWithFiguresAsTheyAre(const TCaProject* Project, std::string_view Question)
{
    return !Project || !FiguresOutOfDate(*Project)
           || Notifier().ShowMessage(TMessageKind::Confirmation, Question, "询问");
}

} // namespace kvld
