#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByRectCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldDragBox.h"
#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDistinguishPillarByRectCommand, TCaDistinguishAbnormityPillarBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishPillarByRectCommand>, {})


void TCaDistinguishPillarByRectCommand::AddCorner(int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() >= 2)
        GetPoints().Clear();
    AddPoint(0, X, Y, ImagePoint);
}

void TCaDistinguishPillarByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        AddCorner(X, Y, ImagePoint);
    else if (Button == TCaMouseButton::Right)
        FRightPress = {static_cast<double>(X), static_cast<double>(Y)};
}

void TCaDistinguishPillarByRectCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    FCursor = {ImagePoint.X, ImagePoint.Y};
}

void TCaDistinguishPillarByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        AddCorner(X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right || FRightPress.X != X || FRightPress.Y != Y)
        return;
    switch (GetPoints().GetCount()) {
    case 0:
        EndSelf();
        break;
    case 1:
        // Only the box begun is dropped.
        GetPoints().Clear();
        SetState(1);
        break;
    default:
        SetCanFinish(false);
        Execute();
        SetCanFinish(true);
        Reset();
        break;
    }
}

bool TCaDistinguishPillarByRectCommand::IsInBox(const GPointF& Model)
{
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() != 2)
        return false;
    GPointF a;
    GPointF b;
    if (!ImageToModelPoint({points.GetPoint(0)->ImageX, points.GetPoint(0)->ImageY}, a) ||
        !ImageToModelPoint({points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}, b))
        return false;
    return kvld::IsInDragBox(a, b, Model);
}

void TCaDistinguishPillarByRectCommand::CollectInBox()
{
    FInRegion.clear();
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities)
        return;
    const auto cadInBox = [this](const GPointF& Cad) {
        GPointF model;
        return CadToModelPoint(Cad, model) && IsInBox(model);
    };
    for (const TCaMatchedEntity& entity : *entities) {
        if (entity.Outline.size() <= 3 || !std::all_of(entity.Outline.begin(), entity.Outline.end(), cadInBox))
            continue;
        TCaInRegionEntity found{entity.Outline, {}};
        for (const kvld::cad::TCadEntity& text : entity.Texts) {
            const kvld::cad::TCadBox& box = text.Extents;
            if (IsTextEntity(text) && text.Text.find('\\') == std::string::npos && !IsAllDigits(text.Text) &&
                !box.IsEmpty() && cadInBox({box.Left, box.Top}) && cadInBox({box.Right, box.Bottom})) {
                found.Label = text.Text;
                break;
            }
        }
        FInRegion.push_back(std::move(found));
    }
}

void TCaDistinguishPillarByRectCommand::Recognize()
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    {
        kvld::TRecognitionProgress progress(entities ? static_cast<int>(entities->size()) : 0);
        CollectInBox();
        for (const TCaInRegionEntity& found : FInRegion) {
            if (found.Outline.size() <= 3 || found.Label.empty())
                continue;
            RecognizeOutline(found.Outline, found.Label);
            progress.Step();
        }
    }
    if (FInRegion.empty()) {
        kvld::ShowInformation(kNothingMatched);
        return;
    }
    RecalculateProject();
    FInRegion.clear();
}

bool TCaDistinguishPillarByRectCommand::DoExecute()
{
    Recognize();
    return true;
}

void TCaDistinguishPillarByRectCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    TCaImageProxy* proxy = GetProxy();
    if (!proxy || points.GetCount() == 0)
        return;
    const TCaCommandPoint& first = *points.GetPoint(0);
    const GPointF other = points.GetCount() > 1 ? GPointF{points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}
                                                : FCursor;
    kvld::PaintDragBox(Buffer, *proxy, {first.ImageX, first.ImageY}, other, points.GetCount() > 1);
}
