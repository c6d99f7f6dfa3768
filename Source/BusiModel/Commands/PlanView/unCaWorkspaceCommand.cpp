#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Commands/PlanView/kvldWorkspaceSheets.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

using kvld::cad::TCadBox;
using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

KVLD_DEFINE_CLASS(TCaWorkspaceCommand, TCaBaseCommand, kvld::NewCommandObject<TCaWorkspaceCommand>, {})

namespace {

ICaWorkspaceParamDialog* gWorkspaceParamDialog = nullptr;

// Equal within the relative tolerance 1e-12 of the smaller magnitude, at least 1e-12.
bool SameValue(double A, double B)
{
    const double tolerance = std::max(std::min(std::abs(A), std::abs(B)) * 1e-12, 1e-12);
    return std::abs(A - B) <= tolerance;
}

// The CAD kit's visibility: the entity's layer is switched on and not frozen.
bool IsVisible(const TCadDocument& Drawing, const TCadEntity& Entity)
{
    if (Entity.Layer < 0 || Entity.Layer >= static_cast<int>(Drawing.Layers.size()))
        return true;
    const kvld::cad::TCadLayer& layer = Drawing.Layers[static_cast<std::size_t>(Entity.Layer)];
    return layer.Visible && !layer.Frozen;
}

// The entities an insert draws, nullptr for other entities and inserts of no block.
const std::vector<TCadEntity>* SubEntities(const TCadDocument& Drawing, const TCadEntity& Entity)
{
    if (Entity.Kind != TCadEntityKind::Insert || Entity.Block < 0 ||
        Entity.Block >= static_cast<int>(Drawing.Blocks.size()))
        return nullptr;
    return &Drawing.Blocks[static_cast<std::size_t>(Entity.Block)].Entities;
}

bool HoldsText(const std::vector<TCadEntity>& Entities)
{
    return std::any_of(Entities.begin(), Entities.end(),
                       [](const TCadEntity& E) { return E.Kind == TCadEntityKind::Text; });
}

bool BoxHolds(const TCadBox& Box, TCadPoint Point)
{
    return !Box.IsEmpty() && Box.Left - 1 <= Point.X && Point.X <= Box.Right + 1 && Box.Bottom - 1 <= Point.Y &&
           Point.Y <= Box.Top + 1;
}

} // namespace

namespace kvld {

ICaWorkspaceParamDialog* WorkspaceParamDialog() { return gWorkspaceParamDialog; }
void SetWorkspaceParamDialog(ICaWorkspaceParamDialog* Dialog) { gWorkspaceParamDialog = Dialog; }

int ScoreName(std::string_view Text)
{
    int score = 0;
    TCaCADDistinguishBase::ScoreTitleText(Text, score);
    return score;
}

} // namespace kvld

TCaWorkspaceCommand::TCaWorkspaceCommand() = default;
TCaWorkspaceCommand::~TCaWorkspaceCommand() = default;

TCaBluePrint* TCaWorkspaceCommand::CurrentSheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }

bool TCaWorkspaceCommand::Start()
{
    FPickingRegion = true;
    FRegions.clear();
    FFirstNewSheet = nullptr;
    if (ICaWorkspaceParamDialog* dialog = kvld::WorkspaceParamDialog())
        dialog->SetCommand(this);
    CollectOtherWorkAreas();
    return TCaBaseCommand::Start();
}

void TCaWorkspaceCommand::CollectOtherWorkAreas()
{
    FOtherWorkAreas.clear();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* current = CurrentSheet();
    if (!project || !current)
        return;
    const TCaBluePrintList& sheets = *project->GetBluePrintList();
    const std::string file = current->GetImageFileName();
    for (int i = 0; i < sheets.GetCount(); ++i) {
        TCaBluePrint* sheet = sheets.EntryAt(i);
        if (!sheet || sheet == current || sheet->GetImageFileName() != file || !sheet->GetWorkspaceData().HasWorkspace)
            continue;
        TCaWorkspaceData& area = FOtherWorkAreas.emplace_back();
        area.Assign(&sheet->GetWorkspaceData());
    }
}

void TCaWorkspaceCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    if (!FPickingRegion) {
        if (PickNameAt(ImagePoint))
            FPickingRegion = true;
        return;
    }
    kvld::AddRectangleCorner(*this, Shift, X, Y, ImagePoint, FMousePoint);
}

void TCaWorkspaceCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint) { FMousePoint = ImagePoint; }

void TCaWorkspaceCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FPickingRegion = true;
        UpdateDialog();
    } else if (Button == TCaMouseButton::Left && GetPoints().GetCount() == 1) {
        const TCaCommandPoint* first = GetPoints().GetPoint(0);
        if (!SameValue(first->ImageX, ImagePoint.X) && !SameValue(first->ImageY, ImagePoint.Y))
            AddPoint(Shift, X, Y, ImagePoint);
    }
}

void TCaWorkspaceCommand::DoPointAdded()
{
    const int count = GetPoints().GetCount();
    const TCaCommandPoint* last = GetPoints().GetPoint(count - 1);
    if (count == 1) {
        FCurrentRegion = std::make_unique<TWorkspaceObject>();
        FCurrentRegion->Data.HasWorkspace = true;
        FCurrentRegion->Data.BeginPoint().X = last->ImageX;
        FCurrentRegion->Data.BeginPoint().Y = last->ImageY;
    } else if (count == 2) {
        if (FCurrentRegion) {
            FCurrentRegion->Data.EndPoint().X = last->ImageX;
            FCurrentRegion->Data.EndPoint().Y = last->ImageY;
        }
        UpdateDialog();
        AutoPickName();
    }
    SetState(2);
}

void TCaWorkspaceCommand::UpdateDialog()
{
    ICaWorkspaceParamDialog* dialog = kvld::WorkspaceParamDialog();
    if (!dialog)
        return;
    if (!dialog->IsShowing())
        dialog->ShowDialog();
    if (GetPoints().GetCount() != 2) {
        dialog->SetFieldsEnabled(false);
        return;
    }
    std::string text = dialog->GetNameText();
    const int caret = dialog->GetNameSelStart();
    const std::string selected = dialog->GetNameSelText();
    if (!FPickedText.empty()) {
        if (text.empty())
            text = FPickedText;
        else if (!selected.empty())
            text = kvld::ReplaceAll(text, selected, FPickedText);
        else
            kvld::Utf8Insert(FPickedText, text, caret + 1);
    }
    dialog->SetNameText(text);
    dialog->SelectName(caret + static_cast<int>(kvld::Utf8Length(FPickedText)), 0);
    FPickedText.clear();
    dialog->SetFieldsEnabled(true);
    dialog->FocusName();
}

const TCadDocument* TCaWorkspaceCommand::GetCadDrawing() const
{
    auto* picture = FProxy ? dynamic_cast<TCaCadImage*>(FProxy->GetImage()) : nullptr;
    if (!picture)
        return nullptr;
    if (!picture->GetCadGraphic().IsLoaded())
        throw kvld::Exception("CAD Image Not Loading!");
    return &picture->GetCadGraphic().GetDocument();
}

bool TCaWorkspaceCommand::GetRegionCadRect(double& Left, double& Bottom, double& Right, double& Top) const
{
    auto* picture = FProxy ? dynamic_cast<TCaCadImage*>(FProxy->GetImage()) : nullptr;
    if (!picture || !FCurrentRegion)
        return false;
    const TCadPoint a = picture->ImageToCad(FCurrentRegion->Data.BeginPoint().X, FCurrentRegion->Data.BeginPoint().Y);
    const TCadPoint b = picture->ImageToCad(FCurrentRegion->Data.EndPoint().X, FCurrentRegion->Data.EndPoint().Y);
    Left = std::min(a.X, b.X);
    Right = std::max(a.X, b.X);
    Bottom = std::min(a.Y, b.Y);
    Top = std::max(a.Y, b.Y);
    return true;
}

bool TCaWorkspaceCommand::IsPointInRegion(TCadPoint Point) const
{
    double left = 0, bottom = 0, right = 0, top = 0;
    return GetRegionCadRect(left, bottom, right, top) && left <= Point.X && Point.X <= right && bottom <= Point.Y &&
           Point.Y <= top;
}

const TCadEntity* TCaWorkspaceCommand::FindBestNameText() const
{
    const TCadDocument* drawing = GetCadDrawing();
    double left = 0, bottom = 0, right = 0, top = 0;
    if (!drawing || !GetRegionCadRect(left, bottom, right, top))
        return nullptr;
    const TCadEntity* best = nullptr;
    int bestScore = 0;
    const auto score = [&](const TCadEntity& Text) {
        if (Text.Kind != TCadEntityKind::Text)
            return;
        if (const int value = kvld::ScoreName(Text.Text); value > bestScore) {
            bestScore = value;
            best = &Text;
        }
    };
    for (const TCadEntity& entity : drawing->Entities) {
        const TCadBox& box = entity.Extents;
        const bool inside = !box.IsEmpty() && left <= box.Left && box.Right <= right && bottom <= box.Bottom &&
                            box.Top <= top;
        if (!IsVisible(*drawing, entity) || !inside)
            continue;
        if (entity.Kind == TCadEntityKind::Text)
            score(entity);
        else if (const std::vector<TCadEntity>* parts = SubEntities(*drawing, entity))
            std::for_each(parts->begin(), parts->end(), score);
    }
    return best;
}

void TCaWorkspaceCommand::AutoPickName()
{
    ICaWorkspaceParamDialog* dialog = kvld::WorkspaceParamDialog();
    if (!dialog)
        return;
    if (const TCadEntity* text = FindBestNameText()) {
        dialog->SetNameText(text->Text);
        dialog->SelectName(0, static_cast<int>(kvld::Utf8Length(text->Text)));
    } else {
        dialog->SetNameText({});
    }
}

const TCadEntity* TCaWorkspaceCommand::FindEntityAt(TCadPoint Point) const
{
    const TCadDocument* drawing = GetCadDrawing();
    if (!drawing)
        return nullptr;
    if (!IsPointInRegion(Point) &&
        !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "拾取位置不在该工作区域内,确定提取名称?",
                                      "提示"))
        return nullptr;
    const TCadEntity* best = nullptr;
    double bestArea = 1.7e308;
    const auto test = [&](const TCadEntity& Entity) {
        if (!BoxHolds(Entity.Extents, Point))
            return;
        if (const double area = Entity.Extents.Width() * Entity.Extents.Height(); area < bestArea) {
            bestArea = area;
            best = &Entity;
        }
    };
    for (const TCadEntity& entity : drawing->Entities) {
        if (!IsVisible(*drawing, entity))
            continue;
        if (entity.Kind == TCadEntityKind::Text) {
            test(entity);
        } else if (const std::vector<TCadEntity>* parts = SubEntities(*drawing, entity); parts && HoldsText(*parts)) {
            test(entity);
        }
    }
    return best;
}

bool TCaWorkspaceCommand::PickNameAt(TCaImagePoint Point)
{
    FPickedText.clear();
    auto* picture = FProxy ? dynamic_cast<TCaCadImage*>(FProxy->GetImage()) : nullptr;
    if (!picture)
        return false;
    const TCadEntity* entity = FindEntityAt(picture->ImageToCad(Point.X, Point.Y));
    if (!entity || entity->Kind != TCadEntityKind::Text)
        return false;
    FPickedText = entity->Text;
    UpdateDialog();
    return true;
}

void TCaWorkspaceCommand::CommitRegion()
{
    if (FCurrentRegion)
        FRegions.push_back(std::move(FCurrentRegion));
    GetPoints().Clear();
}

void TCaWorkspaceCommand::DiscardRegion()
{
    if (GetPoints().GetCount() > 0)
        FCurrentRegion.reset();
    GetPoints().Clear();
}

void TCaWorkspaceCommand::RepaintView()
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

bool TCaWorkspaceCommand::DoExecute()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!project)
        return false;
    if (TCaBluePrint* current = project->GetCurBluePrint()) {
        kvld::RunWithoutHistory([&] {
            FSheetsCreated = false;
            for (const std::unique_ptr<TWorkspaceObject>& region : FRegions) {
                FSheetsCreated = true;
                TCaBluePrint& made =
                    kvld::MakeWorkspaceSheet(*project, FProxy, *current, region->Name, region->Data, region->Floor);
                if (!FFirstNewSheet)
                    FFirstNewSheet = &made;
            }
            if (OnSheetsCreated)
                OnSheetsCreated();
        });
    }
    FRegions.clear();
    GetPoints().Clear();
    FPickedText.clear();
    return true;
}

bool TCaWorkspaceCommand::DoFinish()
{
    FCurrentRegion.reset();
    if (ICaWorkspaceParamDialog* dialog = kvld::WorkspaceParamDialog()) {
        dialog->SetCommand(nullptr);
        if (dialog->IsShowing())
            dialog->CloseDialog();
    }
    if (FMediator) {
        FMediator->ClearSnapPoint();
        if (TCaBluePrint* sheet = CurrentSheet())
            sheet->UnselectAllShapes();
        FMediator->SetCurrentShape(nullptr);
    }
    SetState(3);
    GetPoints().Clear();
    FPickedText.clear();
    return true;
}

void TCaWorkspaceCommand::GetHint(std::string& Hint)
{
    if (!FPickingRegion)
        Hint = "请在当前工作区域内拾取名称";
    else if (GetPoints().GetCount() == 2)
        Hint = "请设置名称，关联楼层；若框选错误，请点击“重选区域”";
    else
        Hint = "请框选工作区域范围";
}

void TCaWorkspaceCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    const int count = GetPoints().GetCount();
    if (count == 1 && GetState() == 2) {
        const TCaCommandPoint* first = GetPoints().GetPoint(0);
        kvld::DrawRubberBand(FProxy, Buffer, first->ImageX, first->ImageY, FMousePoint.X, FMousePoint.Y);
    }
    if (count == 2 && FCurrentRegion) {
        const TCaWorkspaceData& area = FCurrentRegion->Data;
        const int x1 = kvld::WorkspaceToScreen(FProxy, area.BeginPoint().X, false, false);
        const int y1 = kvld::WorkspaceToScreen(FProxy, area.BeginPoint().Y, true, false);
        const int x2 = kvld::WorkspaceToScreen(FProxy, area.EndPoint().X, false, false);
        const int y2 = kvld::WorkspaceToScreen(FProxy, area.EndPoint().Y, true, false);
        kvld::DrawStyledLine(Buffer, 0xFFFF0000, "虚线", x1, y1, x2, y1);
        kvld::DrawStyledLine(Buffer, 0xFFFF0000, "虚线", x2, y1, x2, y2);
        kvld::DrawStyledLine(Buffer, 0xFFFF0000, "虚线", x2, y2, x1, y2);
        kvld::DrawStyledLine(Buffer, 0xFFFF0000, "虚线", x1, y2, x1, y1);
    }
    for (const TCaWorkspaceData& area : FOtherWorkAreas)
        kvld::DrawWorkspaceEdges(FProxy, area, Buffer, 0xFF0000);
    for (const std::unique_ptr<TWorkspaceObject>& region : FRegions)
        kvld::DrawWorkspaceEdges(FProxy, region->Data, Buffer, 0xFF);
}
