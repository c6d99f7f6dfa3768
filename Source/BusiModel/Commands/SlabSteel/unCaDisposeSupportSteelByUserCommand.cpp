#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByUserCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeSupportSteelByUserCommand, TCaDisposeSupportSteelBySingleBoardCommand,
                  &kvld::NewCommandObject<TCaDisposeSupportSteelByUserCommand>, {})

namespace {

using TCommand = TCaDisposeSupportSteelByUserCommand;

constexpr kvld::TColor kVclBlue = 0xFF0000;

TCaComponentSet* CurrentSet()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    return project && project->GetComponentSetList() ? project->GetComponentSetList()->GetCurrentComponentSet()
                                                      : nullptr;
}

struct TBox {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

TBox BoxOf(const TCaMultiPolygonList& List)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    List.GetBoundsF(x1, y1, x2, y2);
    return {x1, y1, x2, y2};
}

// The boxes, each grown by 1 on every side, meet.
bool BoundsTouch(const TBox& A, const TBox& B)
{
    return A.MinX - 1 <= B.MaxX + 1 && B.MinX - 1 <= A.MaxX + 1 && A.MinY - 1 <= B.MaxY + 1
           && B.MinY - 1 <= A.MaxY + 1;
}

// Every vertex and every edge midpoint of Inner inside or on Outer.
bool IsPolygonInside(const TCaMultiPolygon& Inner, const TCaMultiPolygon& Outer)
{
    const TArrayGPointF inner = Inner.GetOuterLoop().GetPointArray();
    const TArrayGPointF outer = Outer.GetOuterLoop().GetPointArray();
    const int n = static_cast<int>(outer.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const GPointF& a = inner[i];
        const GPointF& b = inner[(i + 1) % inner.size()];
        if (PointInPolygon(outer.data(), n, a, 0.0001) == 2
            || PointInPolygon(outer.data(), n, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, 0.0001) == 2)
            return false;
    }
    return true;
}

} // namespace

TCommand::TCaDisposeSupportSteelByUserCommand() : FRegion(std::make_unique<TCaMultiPolygonList>())
{
    FCategory = "板";
}

TCommand::~TCaDisposeSupportSteelByUserCommand() = default;

bool TCommand::ToModel(TCaImagePoint ImagePoint, GPointF& At)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, At.X, At.Y);
    return true;
}

bool TCommand::DoStart()
{
    GetPoints().Clear();
    FRegion->Clear();
    return TCaDisposeSupportSteelBySingleBoardCommand::DoStart();
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    FCloseOnRight = true;
    if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    GPointF at;
    if (!sheet || !ToModel(ImagePoint, at))
        return;
    if (FRegion->GetCount() == 0) {
        GPointF snapped;
        if (!mediator->SnapPoint(snapped.X, snapped.Y, at.X, at.Y)) {
            kvld::ShowInformation("只能添加吸附点！");
            return;
        }
        const TCaImagePoint image{sheet->ModelToImageX(snapped.X), sheet->ModelToImageY(snapped.Y)};
        if (PickSlabAt(X, Y, image))
            AddPoint(Shift, X, Y, image);
        return;
    }
    if (GetPoints().GetCount() == 0) {
        // The bar position.
        AddPoint(Shift, X, Y, ImagePoint);
        if (AskDirection())
            if ((FSlab = PickSlabAt(X, Y, ImagePoint)))
                Execute();
        return;
    }
    // The XY direction without a reference net: the axis its X bars follow.
    if (TCaBaseAxis* axis = PickAxisAt(ImagePoint)) {
        FAxis = axis;
        TCaCommandPoint* first = GetPoints().GetPoint(0);
        if ((FSlab = PickSlabAt(X, Y, {first->ImageX, first->ImageY})))
            Execute();
    } else {
        kvld::ShowInformation("请拾取轴线！");
    }
}

void TCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || X != FRightX || Y != FRightY)
        return;
    if (GetPoints().GetCount() > 2) {
        TCaCommandPoint first = *GetPoints().GetPoint(0);
        FCloseOnRight = false;
        AddPoint(Shift, static_cast<int>(first.ScreenX), static_cast<int>(first.ScreenY), {first.ImageX, first.ImageY});
    }
    if (FCloseOnRight) {
        Finish();
        if (TCaImageMediator* mediator = GetMediator())
            mediator->EndDrawMode(false);
    }
}

void TCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    GPointF at;
    if (!ToModel(ImagePoint, at))
        return;
    GPointF snapped;
    if (GetMediator()->SnapPoint(snapped.X, snapped.Y, at.X, at.Y))
        at = snapped;
    FCursor = at;
}

void TCommand::DoPointAdded()
{
    SetState(2);
    const int count = GetPoints().GetCount();
    if (FRegion->GetCount() > 0 || count < 3)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    const TCaCommandPoint* last = GetPoints().GetPoint(count - 1);
    if (first->ImageX != last->ImageX || first->ImageY != last->ImageY)
        return;
    if (!CloseRegion()) {
        kvld::ShowInformation("您选的区域内的板无法合并成一个封闭区域，请重新定义区域 !");
        GetPoints().Clear();
        FRegion->Clear();
    }
}

bool TCommand::CloseRegion()
{
    FRegion->Clear();
    TCaMultiPolygon& drawn = FRegion->AddNew();
    for (int i = 0; i < GetPoints().GetCount(); ++i)
        drawn.GetOuterLoop().AddPoint(GetPoints().GetPoint(i)->ModelX, GetPoints().GetPoint(i)->ModelY);
    ClipRegionToSlabs();
    GetPoints().Clear();
    return FRegion->GetCount() == 1;
}

void TCommand::ClipRegionToSlabs()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    const TBox regionBox = BoxOf(*FRegion);
    TCaMultiPolygonList slabs;
    TCaShapeList* shapes = sheet->GetShapeList();
    for (int i = shapes->GetCount() - 1; i >= 0; --i)
        if (auto* slab = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            slab && (slab->GetCompSubClass() == "现浇板" || slab->GetCompSubClass() == "筏板")
            && slab->GetMultiPolygonList() && BoundsTouch(BoxOf(*slab->GetMultiPolygonList()), regionBox))
            slabs.AddCopies(slab->GetMultiPolygonList());
    TCa2DBoolOperManage& bool2d = Get2DBoolOperManage();
    TCaMultiPolygon drawn;
    drawn.Assign(FRegion->GetPolygon(0));
    TCaMultiPolygonList pieces;
    for (int i = slabs.GetCount() - 1; i >= 0; --i) {
        TCaMultiPolygon* slab = slabs.GetPolygon(i);
        bool2d.Execute(TCa2DBoolOperManage::opIntersection, &drawn, slab);
        if (bool2d.GetResult()->GetCount() > 0) {
            pieces.AddCopies(bool2d.GetResult());
        } else if (IsPolygonInside(drawn, *slab)) {
            // Drawn wholly inside the slab: kept as drawn.
            pieces.AddCopy(&drawn);
        }
    }
    FRegion->Clear();
    FRegion->AddCopies(&pieces);
    // Unite the first piece with the others, from the last to the second,
    // as long as a pass merges one.
    for (bool merged = true; merged && FRegion->GetCount() > 1;) {
        merged = false;
        for (int i = FRegion->GetCount() - 1; i >= 1; --i) {
            bool2d.Execute(TCa2DBoolOperManage::opUnion, FRegion->GetPolygon(0), FRegion->GetPolygon(i));
            if (bool2d.GetResult()->GetCount() == 1) {
                TCaMultiPolygon united;
                united.Assign(bool2d.GetResult()->GetPolygon(0));
                FRegion->Delete(i);
                FRegion->GetPolygon(0)->Assign(&united);
                merged = true;
                break;
            }
        }
    }
}

bool TCommand::AskDirection()
{
    FAsking = true;
    const bool answered = TCaDisposeSupportSteelBySingleBoardCommand::AskDirection();
    if (!answered && GetPoints().GetCount() == 0)
        FRegion->Clear();
    return answered;
}

TCaDigitizerShape* TCommand::PickSlabAt(int, int, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    const TCaComponentSet* set = CurrentSet();
    GPointF at;
    if (!sheet || !set || !ToModel(ImagePoint, at))
        return nullptr;
    const std::string wanted = set->GetCompCategory() == "基础工程" ? "筏板" : FSubClass;
    std::vector<TCaBaseShape*> shapes;
    if (!mediator->CollectShapesAt(at, shapes, true, false, 1.0))
        return nullptr;
    for (TCaBaseShape* shape : shapes)
        if (auto* slab = dynamic_cast<TCaDigitizerShape*>(shape);
            slab && kvld::SameText(slab->GetCompSubClass(), wanted))
            return slab;
    return nullptr;
}

bool TCommand::PlaceAlongLine(const GLineEquation& Line)
{
    PlaceInPolygons(Line, *FRegion);
    return true;
}

bool TCommand::DoExecute()
{
    CountExistingBars();
    PlaceByDirection();
    GetPoints().Clear();
    FRegion->Clear();
    FSlab = nullptr;
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
    return true;
}

void TCommand::GetHint(std::string& Hint)
{
    const int count = GetPoints().GetCount();
    if (FAsking)
        Hint.clear();
    else if (FRegion->GetCount() > 0)
        Hint = count > 0 ? "请选择轴线，按右键或者ESC键退出当前操作"
                         : "请左键确定生成板受力筋的位置，按右键或者ESC键退出当前操作";
    else
        Hint = count < 3 ? "请左键加点，按右键或者ESC键退出当前操作"
                         : "请左键继续加点，或右键确定区域，或按ESC键退出当前操作";
}

void TCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaImageProxy* proxy = GetProxy();
    if (!sheet || !proxy)
        return;
    const auto line = [&](const GPointF& A, const GPointF& B) {
        kvld::DrawAlphaLine(Buffer, 2, kVclBlue, 200, proxy->ImageToScreenX(sheet->ModelToImageX(A.X)),
                            proxy->ImageToScreenY(sheet->ModelToImageY(A.Y)),
                            proxy->ImageToScreenX(sheet->ModelToImageX(B.X)),
                            proxy->ImageToScreenY(sheet->ModelToImageY(B.Y)));
    };
    if (FRegion->GetCount() > 0) {
        for (int i = 0; i < FRegion->GetCount(); ++i) {
            const TArrayGPointF loop = FRegion->GetPolygon(i)->GetOuterLoop().GetPointArray();
            for (std::size_t k = 0; k < loop.size(); ++k)
                line(loop[k], loop[(k + 1) % loop.size()]);
        }
        return;
    }
    if (GetState() != 2 || GetPoints().GetCount() == 0)
        return;
    for (int i = 1; i < GetPoints().GetCount(); ++i)
        line({GetPoints().GetPoint(i - 1)->ModelX, GetPoints().GetPoint(i - 1)->ModelY},
             {GetPoints().GetPoint(i)->ModelX, GetPoints().GetPoint(i)->ModelY});
    const TCaCommandPoint* last = GetPoints().GetPoint(GetPoints().GetCount() - 1);
    line({last->ModelX, last->ModelY}, FCursor);
}
