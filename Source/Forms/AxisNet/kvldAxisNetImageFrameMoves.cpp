// The frame's starts of the commands that move, select and place the axis
// nets, and the arrow-key nudge of the selected nets.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/AxisNet/unCaChangeAxisNetDisposePointCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/AxisNet/unCaMoveAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaMutiSelectAxisNetCommand.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

namespace kvld {

namespace {

constexpr std::uint32_t kCommandSpace = 1;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

bool IsCommand(const TCaBaseCommand* Command, std::string_view Name) { return Command && Command->ClassName() == Name; }

} // namespace

bool TAxisNetImageFrame::StartPlaceAxisNets()
{
    if (!StartCommand("TCaAxisNetDisposeCommand", true))
        return false;
    CommandRunning = true;
    return true;
}

bool TAxisNetImageFrame::StartChangeInsertionPoint()
{
    auto* command = dynamic_cast<TCaChangeAxisNetDisposePointCommand*>(
        GetCommandList().GetCommand("TCaChangeAxisNetDisposePointCommand"));
    TCaAxisNetList* list = GetAxisNetList();
    if (!command || !list)
        return false;
    command->SetStartPoint(list->GetBaseAxisNet(), list->GetDipX(), list->GetDipY());
    command->OnRestore = [this](TCaBaseCommand*, TCaBaseAxisNet* Net, double X, double Y) {
        if (!GetAxisNetList())
            return;
        GetAxisNetList()->SetBaseAxisNet(Net);
        GetAxisNetList()->SetDipPoint(X, Y);
    };
    return StartCommand(command->ClassName(), false) != nullptr;
}

bool TAxisNetImageFrame::StartMultiSelect(int, int, TCaImagePoint Image, int)
{
    if (IsCommand(Current(), "TCaDragAxisNetCommand"))
        return false;
    auto* command = dynamic_cast<TCaMutiSelectAxisNetCommand*>(StartCommand("TCaMutiSelectAxisNetCommand", false));
    if (!command)
        return false;
    command->AddFirstPoint(Image);
    return true;
}

bool TAxisNetImageFrame::StartMoveNets()
{
    const TCaAxisNetList* list = GetAxisNetList();
    const bool all = !list || list->GetCount() == 0 || list->SelectedCount() == list->GetCount();
    return StartCommand(all ? "TCaDragAxisNetsCommand" : "TCaDragAxisNetCommand", false) != nullptr;
}

bool TAxisNetImageFrame::StartExactMove()
{
    auto* command = dynamic_cast<TCaMoveAxisNetCommand*>(GetCommandList().GetCommand("TCaMoveAxisNetCommand"));
    if (!command)
        return false;
    dynamic_cast<ICaAxisNetCommand&>(*command).SetMediator(FMediator.get());
    dynamic_cast<ICaAxisNetCommand&>(*command).SetImageProxy(FProxy.get());
    command->OnBeforeExecute = [](TCaBaseCommand* Sender) {
        TCaUndoRedoManager::GetInstance().BeginTransaction(GetRedoUndoHandleMessage().GetCaption(Sender->ClassName()),
                                                           kCommandSpace);
    };
    command->OnAfterExecute = [](TCaBaseCommand*) {
        TCaUndoRedoManager::GetInstance().CommitTransaction(kCommandSpace);
    };
    command->OnVerifyEndPoint = [this](const GPointF& Base, const GPointF& Current, int X, int Y, GPointF& Point) {
        return AskSegmentEnd(Base, Current, X, Y, Point);
    };
    command->Reset();
    FMediator->SetCurrentCommand(command);
    return true;
}

bool TAxisNetImageFrame::AskSegmentEnd(const GPointF& Base, const GPointF& Current, int X, int Y, GPointF& Point)
{
    TCaBluePrint* sheet = GetSheet();
    if (!sheet)
        return false;
    TVerifyEntry entry;
    entry.SetStartPoint(Base.X, Base.Y);
    entry.SetEndPoint(Current.X, Current.Y);
    entry.SetScaleX(sheet->GetHorzScale());
    entry.SetScaleY(sheet->GetVertScale());
    entry.SetUnitText(sheet->GetUnitCaption());
    entry.SetVerifyRight(true);
    entry.SetVerifyDown(true);
    const int left = X - 45 < 0 ? X + 45 : X - 45;
    const int top = Y - 65 < 0 ? Y + FHost.VerifyEntryHeight() + 65 : Y - 65;
    if (!FHost.ShowVerifyEntry(entry, left, top))
        return false;
    Point = {entry.GetEndPoint().X, entry.GetEndPoint().Y};
    return true;
}

void TAxisNetImageFrame::ForgetMoveCommandEvents()
{
    if (auto* change = dynamic_cast<TCaChangeAxisNetDisposePointCommand*>(
            GetCommandList().FindCommand("TCaChangeAxisNetDisposePointCommand")))
        change->OnRestore = nullptr;
    if (auto* move = dynamic_cast<TCaMoveAxisNetCommand*>(GetCommandList().FindCommand("TCaMoveAxisNetCommand"))) {
        move->OnBeforeExecute = nullptr;
        move->OnAfterExecute = nullptr;
        move->OnVerifyEndPoint = nullptr;
    }
}

bool TAxisNetImageFrame::ArrowKey(int Key)
{
    if (Key < kKeyLeft || Key > kKeyDown || !IsCommand(Current(), "TCaDragAxisNetCommand") || !GetAxisNetList()
        || !GetSheet())
        return false;
    const double step = GetSheet()->GetHorzScale() * FProxy->GetZoom();
    if (step == 0)
        return false;
    const double d = 1 / step;
    const double dx = Key == kKeyLeft ? -d : Key == kKeyRight ? d : 0;
    const double dy = Key == kKeyUp ? -d : Key == kKeyDown ? d : 0;
    {
        THeldAxisNets held(FMediator->GetAxisNetListLink());
        GetAxisNetList()->MoveSelectedBy(dx, dy);
    }
    FHost.InvalidateView();
    return true;
}

} // namespace kvld
