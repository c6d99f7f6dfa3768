// The drawing board's dialogs and what it does with the plan mediator's
// reports while a shape is drawn: confirming typed points, ending a shape
// and going on with the next one, the property dialogs of what was drawn.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/BoardDialogs/kvldSetGridLength.h"
#include "Forms/BoardDialogs/kvldVerifyEntry.h"
#include "Forms/Properties/kvldEstPropertiesUndo.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

constexpr std::uint8_t kNewRegion = 19;
constexpr std::uint8_t kWaitingForFirstPoint = 1;
constexpr std::uint8_t kCollecting = 2;
constexpr int kDialogOffsetX = 45;
constexpr int kDialogOffsetY = 65;
// A new hole size is one step, undone with what it cut from the slab.
constexpr const char* kResizeSlabHoleStep = "修改板洞大小";

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The sub-classes placed on a wall of brick rather than on any wall.
bool IsBrickWallHosted(std::string_view SubClass) { return IsOneOf(SubClass, {"止水素砼带", "圈梁", "过梁"}); }

template <class TData> TData* ExtendDataOf(TCaDigitizerShape& Shape)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
    return data ? dynamic_cast<TData*>(data->GetExtendShapeData()) : nullptr;
}

TCaBaseParameterizeShape* ParameterizeShapeOf(TCaDigitizerShape& Shape)
{
    auto* component = dynamic_cast<TCaBasePrjComp*>(Shape.GetPrjComponent());
    return component ? component->GetParameterizeShape() : nullptr;
}

const char* ClassNameOf(const TObject* Object) { return Object ? Object->ClassName() : ""; }

} // namespace

void TImageBoard::WireDrawingFeedback()
{
    TCaImageMediator& mediator = *FMediator;
    mediator.OnPointAdded = [this](TCaBaseShape* Shape, bool Kept, bool EndDrawing, bool Added) {
        PointAdded(Shape, Kept, EndDrawing, Added);
    };
    mediator.OnScaleNotSet = [this] { return AskSetScale(); };
    mediator.OnDrawModeEnded = [this](std::uint8_t DrawMode) { DrawModeEnded(DrawMode); };
    // The frame of a note was dropped: the views of what is edited follow.
    mediator.OnNoteFrameEnded = [this] { ExecuteAction(kRefreshPropertyViews); };
    mediator.OnVerifyMiddlePoint = [this](double X, double Y, bool& Accepted, GPointF& Point, double RefX,
                                          double RefY) { AskVerifyMiddlePoint(X, Y, Accepted, Point, RefX, RefY); };
    mediator.OnVerifyPoint = [this](double X, double Y, bool& Accepted, GPointF& Point, double RefX, double RefY) {
        AskVerifyPoint(X, Y, Accepted, Point, RefX, RefY);
    };
}

std::string TImageBoard::HostedPointRefusal(std::string_view Name, std::string_view SubClass, bool HasPoints,
                                            bool Kept, bool HostHeightFits)
{
    if (!Kept)
        return {};
    const std::string name(Name);
    if (HasPoints)
        return "请将[" + name + "]布置到同一个砖墙构件上！";
    if (!HostHeightFits)
        return "[" + name + "]离地高度大于墙高，无法布置该构件！";
    return IsBrickWallHosted(SubClass) ? "请将[" + name + "]布置到砖墙构件上！" : "请将[" + name + "]布置到墙构件上！";
}

void TImageBoard::PointAdded(TCaBaseShape* Shape, bool Kept, bool EndDrawing, bool Added)
{
    if (Added)
        RefreshAndNotify();
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!placed)
        return;
    std::string message;
    // A hosted kind is refused at its first point too, before any point
    // hangs the shape in a host: its component carries the flag.
    const TCaBluePrintComponent* component = kvld::ComponentOf(placed);
    if ((placed->IsParasitic() || (component && component->GetIsParasitic())) && !Added) {
        message = HostedPointRefusal(placed->GetDigitizerName(), placed->GetCompSubClass(),
                                     placed->GetPointCount() > 0, Kept, FMediator->GetHostHeightFits());
        EndDrawing = true;
    } else if (!placed->GetIsAdded() && !Added) {
        message = "板洞必须布置在板的范围内！";
    }
    const bool lineEnded = EndDrawing && Added && message.empty() && placed->GetPointCount() > 1;
    if (EndDrawing)
        EndShapeAndContinue(false);
    LineEndedByItself = lineEnded;
    if (!message.empty())
        ShowInfo(message);
}

void TImageBoard::EndShapeAndContinue(bool Notify)
{
    FinishingRegion = true;
    TCaBaseShape* before = FMediator->GetCurrentShape();
    const bool wasAdded = before && before->GetIsAdded();
    if (before && TCaImageMediator::IsDimensionShape(before)) {
        FinishDrawing(Notify);
        auto* drawing = dynamic_cast<TCaDrawingShape*>(FMediator->GetCurrentShape());
        while (drawing && drawing->GetPointCount() > 0)
            drawing->DeletePoint(drawing->GetPointCount() - 1);
        if (drawing && TCaImageMediator::IsUnsetScaleDimension(drawing)) {
            FMediator->SetDrawMode(kDigitizingMode);
            FMediator->SetDrawState(kWaitingForFirstPoint);
        }
    } else {
        // The next shape is made ready inside the drawing's step, before it
        // is committed: the sheet is not written between steps.
        FMediator->EndDrawMode(false);
        if (wasAdded) {
            // Until the board's own restart is installed, the next click
            // starts a new instance of the current definition.
            if (FeedbackOperations.StartDrawingCurrentSet)
                FeedbackOperations.StartDrawingCurrentSet(false);
            else
                FMediator->BeginLibraryDrawing();
        } else {
            // A deduction was drawn: the next one follows, begun by its first
            // click in that click's step. Begun now, in this step, a shape
            // without points would be left for Esc to take away outside any
            // step.
            if (FeedbackOperations.SubtractSection)
                FeedbackOperations.SubtractSection();
            else
                FMediator->BeginSlabHole();
        }
        FinishDrawing(Notify);
    }
    RefreshView();
    FinishingRegion = false;
}

void TImageBoard::EndRegionAndRestart()
{
    FinishDrawing(true);
    RegionPropertiesDialog(FMediator->GetCurrentShape());
    FMediator->SetDrawMode(kNewRegion);
    FMediator->SetDrawState(kWaitingForFirstPoint);
}

bool TImageBoard::CanEndShapeByRightClick() const
{
    if (!CurrentProject() || !FMediator->IsDrawing() || FMediator->GetDrawState() != kCollecting)
        return false;
    return FMediator->GetCurrentComponentSet() || TCaImageMediator::IsDimensionShape(FMediator->GetCurrentShape());
}

bool TImageBoard::CanEndRegionByRightClick() const
{
    return CurrentProject() && FMediator->GetDrawState() == kCollecting &&
           FMediator->GetDrawMode() == kCollectingRegionMode;
}

void TImageBoard::DrawModeEnded(std::uint8_t)
{
    // The drawing ended (Esc, "停止", another definition): the tool forms
    // that follow it go, unless a shape is finished and the next one follows
    // or the running command cannot end yet.
    if (!FinishingRegion) {
        TCaBaseCommand* command = FMediator->GetCurrentCommand();
        if (!command || command->CanFinish())
            FRelatedForms->HideIdle();
    }
    FMediator->SetCollectedPointCount(0);
    LineEndedByItself = false;
}

bool TImageBoard::AskSetScale()
{
    TCaProject* project = CurrentProject();
    if (!project)
        return false;
    if (TCaComponentSetList* sets = project->GetComponentSetList())
        sets->SetCurrentComponentSet(nullptr);
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "当前图纸还没有设置比例尺, \r\n是否现在设置比例尺？", "提示"))
        return false;
    return FBoardDialogs && FBoardDialogs->ShowScaleDialog();
}

void TImageBoard::PlacePointDialog(int X, int Y, int Height, int& Left, int& Top)
{
    Left = X - kDialogOffsetX < 0 ? X + kDialogOffsetX : X - kDialogOffsetX;
    Top = Y - kDialogOffsetY < 0 ? Y + Height + kDialogOffsetY : Y - kDialogOffsetY;
}

void TImageBoard::AskVerifyMiddlePoint(double X, double Y, bool& Accepted, GPointF& Point, double PrevX, double PrevY)
{
    Accepted = false;
    TCaBluePrint* sheet = CurrentSheet();
    if (!FBoardDialogs || !sheet)
        return;
    TVerifyEntry entry;
    entry.SetStartPoint(PrevX, PrevY);
    entry.SetEndPoint(Point.X, Point.Y);
    entry.SetScaleX(sheet->GetHorzScale());
    entry.SetScaleY(sheet->GetVertScale());
    entry.SetUnitText(sheet->GetUnitCaption());
    int left = 0;
    int top = 0;
    PlacePointDialog(static_cast<int>(X), static_cast<int>(Y), FBoardDialogs->VerifyEntryHeight(), left, top);
    BeginModalDialog();
    if (FBoardDialogs->ShowVerifyEntry(entry, left, top)) {
        Point.X = static_cast<float>(entry.GetEndPoint().X);
        Point.Y = static_cast<float>(entry.GetEndPoint().Y);
        Accepted = true;
    }
    EndModalDialog();
}

void TImageBoard::AskVerifyPoint(double X, double Y, bool& Accepted, GPointF& Point, double PointX, double PointY)
{
    // Only a confirmed point is taken: on Cancel the command takes none.
    Accepted = false;
    TCaBluePrint* sheet = CurrentSheet();
    if (!FBoardDialogs || !sheet)
        return;
    int left = 0;
    int top = 0;
    PlacePointDialog(static_cast<int>(X), static_cast<int>(Y), FBoardDialogs->VerifyEntryHeight(), left, top);
    double px = PointX;
    double py = PointY;
    TCaDrawSetting& setting = GetDrawSetting();
    bool verify = setting.VerifyPoint;
    BeginModalDialog();
    if (FBoardDialogs->ShowVerifyFirstEntry(px, py, sheet->GetHorzScale(), sheet->GetVertScale(),
                                            sheet->GetUnitCaption(), verify, left, top)) {
        Point.X = static_cast<float>(px);
        Point.Y = static_cast<float>(py);
        Accepted = true;
        // The dialog may have switched the confirmation off; the board's
        // check box follows.
        setting.VerifyPoint = verify;
        FHost.BoardRefreshed(false);
    }
    EndModalDialog();
}

void TImageBoard::GridPrecisionDialog()
{
    if (!FBoardDialogs)
        return;
    TSetGridLength dialog;
    TCaProject* project = CurrentProject();
    dialog.Setup(project ? project->GetUnitsText() : std::string());
    BeginModalDialog();
    if (FBoardDialogs->ShowSetGridLength(dialog)) {
        if (!FBoardDialogs->HasGridLengthOption(dialog.GetPrecisionText()))
            FBoardDialogs->SaveGridLengthOption(dialog.GetScaleText(), dialog.GetPrecisionText());
        GetDrawSetting().SetGridLineLength(GridPrecisionValue(dialog.GetPrecisionText()));
    }
    EndModalDialog();
    FBoardDialogs->FillGridLengthCombo();
}

bool TImageBoard::RegionPropertiesDialog(TCaBaseShape* Shape)
{
    auto* region = dynamic_cast<TCaRegionShape*>(Shape);
    if (!region || !FBoardDialogs || !FBoardDialogs->ShowRegionProperty(region->GetShapeGraphic(), CurrentProject()))
        return false;
    RefreshAndNotify();
    return true;
}

void TImageBoard::ResizeSlabHole(TCaDigitizerShape& Shape)
{
    if (auto* round = ExtendDataOf<TCaAreaRoundData>(Shape)) {
        std::string radius = FloatToStr(round->GetRD());
        if (!FBoardDialogs->AskRadius(radius))
            return;
        double value = 0;
        if (!TryStrToFloat(TrimText(radius), value))
            return ShowInfo("请输入数字类型!");
        const TTransactionScope step(kResizeSlabHoleStep, TTransactionScope::TUnchanged::Dropped);
        if (FeedbackOperations.ResizeRoundHole)
            FeedbackOperations.ResizeRoundHole(GPointF{static_cast<float>(round->GetCX()),
                                                       static_cast<float>(round->GetCY())},
                                               Shape, value);
        AnnounceResizedHole(Shape);
    } else if (auto* rectangle = ExtendDataOf<TCaAreaRectangData>(Shape)) {
        if (rectangle->CX == 0 && rectangle->CY == 0 && rectangle->WD == 0 && rectangle->HD == 0)
            return ShowInfo("您选中的板洞为不规则形状，不支持板洞大小重新编辑功能！");
        std::string first = FloatToStr(rectangle->WD);
        std::string second = FloatToStr(rectangle->HD);
        if (!FBoardDialogs->AskRectangle(first, second))
            return;
        double width = 0;
        double height = 0;
        if (!TryStrToFloat(TrimText(first), width) || !TryStrToFloat(TrimText(second), height))
            return ShowInfo("请输入数字类型!");
        // The box shows the length along X first, as the hole was made; the
        // sizes go back the same way, so confirming them leaves the hole as
        // it lies instead of turning it.
        const TTransactionScope step(kResizeSlabHoleStep, TTransactionScope::TUnchanged::Dropped);
        if (FeedbackOperations.ResizeRectHole)
            FeedbackOperations.ResizeRectHole(
                GPointF{static_cast<float>(rectangle->CX), static_cast<float>(rectangle->CY)}, Shape, width, height);
        AnnounceResizedHole(Shape);
    }
}

// The slab the hole belongs to hears of it through its first shape, so that
// what depends on its outline follows.
void TImageBoard::AnnounceResizedHole(TCaDigitizerShape& Hole)
{
    if (auto* component = dynamic_cast<TCaBluePrintComponent*>(Hole.GetPrjComponent()))
        if (TCaDigitizerShape* first = FirstShapeOfComponent(component))
            SendManagerChangeNotify(first, cdUpward, 6);
}

void TImageBoard::ShapePropertiesDialog(TCaBaseShape* Shape)
{
    if (!IsImageLoaded() || !Shape || !FBoardDialogs)
        return;
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    const bool isHole = placed && !placed->GetIsAdded() &&
                        (ExtendDataOf<TCaAreaRoundData>(*placed) || ExtendDataOf<TCaAreaRectangData>(*placed));
    if (isHole) {
        ResizeSlabHole(*placed);
    } else if (TCaImageMediator::IsDimensionShape(Shape)) {
        if (auto* drawn = dynamic_cast<TCaDrawingShape*>(Shape))
            FBoardDialogs->ShowDimensionProperties(drawn->GetShapeGraphic());
    } else if (placed) {
        if (TCaImageMediator::IsNoteShape(Shape))
            NoteComponentPropertiesDialog(Shape);
        else
            ComponentPropertiesDialog(Shape);
    } else if (TCaImageMediator::IsRegionShape(Shape)) {
        RegionPropertiesDialog(Shape);
    }
    if (TCaProject* project = CurrentProject()) {
        // After the dialog, between the steps: what the calculation writes is
        // a step of its own, left out when it changed nothing.
        const TTransactionScope step("重新计算", TTransactionScope::TUnchanged::Dropped);
        project->Calculate();
        project->NotifyObservers(nullptr);
    }
}

// The per-floor component of a placed shape for the floor in the floor box.
TCaComponent* TImageBoard::FloorComponentOf(TCaBaseShape* Shape) const
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    auto* component = placed ? dynamic_cast<TCaBluePrintComponent*>(placed->GetPrjComponent()) : nullptr;
    return component && FBoardDialogs ? component->FindFloorComponentByName(FBoardDialogs->FloorBoxText()) : nullptr;
}

void TImageBoard::ComponentPropertiesDialog(TCaBaseShape* Shape)
{
    TCaComponent* component = CurrentProject() ? FloorComponentOf(Shape) : nullptr;
    if (!component)
        return;
    BeginModalDialog();
    if (!component->GetDigCalc()) {
        // The figures the dialog shows, brought up to date in a step of
        // their own, left out when nothing changed.
        const TTransactionScope step("重新计算", TTransactionScope::TUnchanged::Dropped);
        FMediator->UpdateProjectViews();
    }
    bool confirmed = false;
    {
        // One step "编辑构件", as from "工程构件"; 取消 rolls it back.
        TTransactionScope step("编辑构件");
        KeepPropertiesEditForUndo(*component);
        confirmed = FBoardDialogs->ShowComponentProperties(*component, "0", *this) == TLoadedDialogAnswer::Ok;
        if (!confirmed && step.Rollback()) {
            // Writing the pages back forgot what the board had selected: the
            // shape the dialog was for is selected again.
            Shape->SetSelected(true);
            FMediator->SetCurrentShape(Shape);
        }
    }
    if (confirmed)
        FHost.RefreshOverview(false);
    EndModalDialog();
}

void TImageBoard::NoteComponentPropertiesDialog(TCaBaseShape* Shape)
{
    TCaProject* project = CurrentProject();
    TCaComponent* component = project ? FloorComponentOf(Shape) : nullptr;
    if (!component)
        return;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    BeginModalDialog();
    store.BeginNonUndoable();
    switch (FBoardDialogs->ShowNoteComponentProperties(*component, *project, FMediator->GetCurrentShape())) {
    case TLoadedDialogAnswer::Ok:
        project->NotifyObservers(this);
        store.ClearHistory();
        break;
    case TLoadedDialogAnswer::Cancel:
        FMediator->UpdateProjectViews();
        store.ClearHistory();
        break;
    case TLoadedDialogAnswer::NotLoaded:
        break;
    }
    store.EndNonUndoable();
    EndModalDialog();
}

bool TImageBoard::CheckEccentricSelection(const std::vector<TCaDigitizerShape*>& Shapes)
{
    if (Shapes.empty()) {
        ShowInfo("请选择需要偏心设置的构件！");
        return false;
    }
    if (Shapes.size() == 1)
        return true;
    const auto isSteelLine = [](TCaDigitizerShape* Shape) {
        return dynamic_cast<TCaShapeSteelLine*>(Shape->GetShapeGraphic()) != nullptr;
    };
    if (std::any_of(Shapes.begin(), Shapes.end(), isSteelLine))
        return false;
    const std::string subClass = Shapes.front()->GetCompSubClass();
    const std::string_view shapeClass = ClassNameOf(ParameterizeShapeOf(*Shapes.front()));
    const bool alike = std::all_of(Shapes.begin(), Shapes.end(), [&](TCaDigitizerShape* Shape) {
        return Shape->GetCompSubClass() == subClass && ClassNameOf(ParameterizeShapeOf(*Shape)) == shapeClass;
    });
    if (!alike)
        ShowInfo("请选择同种类型的构件进行偏心设置！");
    return alike;
}

bool TImageBoard::IsPointKindForMode(std::string_view Category, std::string_view SubClass) const
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    const std::uint8_t state = FMediator->GetDrawState();
    const bool placing = (mode == kLibraryDrawingMode && state == 0) || (mode == kDigitizingMode && state == kCollecting);
    if (!placing || FMediator->GetCurrentCommand())
        return false;
    return Category == "柱" ||
           (Category == "基础工程" && IsOneOf(SubClass, {"独立基础", "设备基础", "桩承台"})) ||
           (Category == "楼梯" && SubClass == "螺旋楼梯") || (Category == "墙" && SubClass == "端柱") ||
           SubClass == "暗柱" || (Category == "零星构件" && SubClass == "雨篷") ||
           IsOneOf(SubClass, {"门", "窗", "连窗门", "洞"}) || Category == "桩与地基工程";
}

} // namespace kvld
