#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/kvldOwnerSearch.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaCoordinatePoint, TCaBaseCustomObject, kvld::NewModelObject<TCaCoordinatePoint>, {})
KVLD_DEFINE_CLASS(TCaCoordinateAxis, TCaBaseCustomObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaHorzAxis, TCaCoordinateAxis, kvld::NewModelObject<TCaHorzAxis>, {})
KVLD_DEFINE_CLASS(TCaVertAxis, TCaCoordinateAxis, kvld::NewModelObject<TCaVertAxis>, {})
KVLD_DEFINE_CLASS(TCaCustomShapeCoordinate, TCaBaseCustomObject, kvld::NewModelObject<TCaCustomShapeCoordinate>, {})

// ---- Point ---------------------------------------------------------------------------------

void TCaCoordinatePoint::SetX(double Value)
{
    if (FX != Value)
        FX = Value;
}

void TCaCoordinatePoint::SetY(double Value)
{
    if (FY != Value)
        FY = Value;
}

ICaShapeScale* TCaCoordinatePoint::FindScaleSource() const { return kvld::FindUpOwners<ICaShapeScale>(this); }

double TCaCoordinatePoint::GetHorzScale() const
{
    const ICaShapeScale* source = FindScaleSource();
    return source ? source->GetHorzScale() : 1.0;
}

double TCaCoordinatePoint::GetVertScale() const
{
    const ICaShapeScale* source = FindScaleSource();
    return source ? source->GetVertScale() : 1.0;
}

ICaShapeCoordinate* TCaCoordinatePoint::FindGrid() const { return kvld::FindUpOwners<ICaShapeCoordinate>(this); }

void TCaCoordinatePoint::GetOrigin(double& X, double& Y) const
{
    X = 0;
    Y = 0;
    if (const ICaShapeCoordinate* grid = FindGrid())
        grid->GetOrigin(X, Y);
}

double TCaCoordinatePoint::ToViewX(double X) const
{
    double ox = 0;
    double oy = 0;
    GetOrigin(ox, oy);
    return X / GetHorzScale() + ox;
}

double TCaCoordinatePoint::ToViewY(double Y) const
{
    double ox = 0;
    double oy = 0;
    GetOrigin(ox, oy);
    return Y / GetVertScale() + oy;
}

// ---- Axis ----------------------------------------------------------------------------------

TCaCoordinateAxis::TCaCoordinateAxis()
    : FStart(kvld::MakeObject<TCaCoordinatePoint>()), FEnd(kvld::MakeObject<TCaCoordinatePoint>())
{
    FStart->SetOwner(this);
    FEnd->SetOwner(this);
}

TCaCoordinateAxis::~TCaCoordinateAxis() = default;

void TCaCoordinateAxis::SetStartPoint(double X, double Y)
{
    FStart->SetX(X);
    FStart->SetY(Y);
}

void TCaCoordinateAxis::SetEndPoint(double X, double Y)
{
    FEnd->SetX(X);
    FEnd->SetY(Y);
}

bool TCaCoordinateAxis::IsNear(double X, double Y, double Scale) const
{
    const GPointF line[2] = {{FStart->GetX(), FStart->GetY()}, {FEnd->GetX(), FEnd->GetY()}};
    GPointF foot;
    return GetPointPolylineDistance(line, 2, GPointF{X, Y}, foot) <= 12 / Scale;
}

// ---- Grid ----------------------------------------------------------------------------------

TCaCustomShapeCoordinate::TCaCustomShapeCoordinate() = default;
TCaCustomShapeCoordinate::~TCaCustomShapeCoordinate() = default;

void TCaCustomShapeCoordinate::SetGrid(int Width, int XSpacing, int Height, int YSpacing)
{
    FWidth = Width;
    FXSpacing = XSpacing;
    FHeight = Height;
    FYSpacing = YSpacing;
    Rebuild();
}

void TCaCustomShapeCoordinate::SetOrigin(double X, double Y)
{
    FOriginX = X;
    FOriginY = Y;
}

void TCaCustomShapeCoordinate::GetOrigin(double& X, double& Y) const
{
    X = FOriginX;
    Y = FOriginY;
}

void TCaCustomShapeCoordinate::Rebuild()
{
    FHorzAxes.Clear();
    FVertAxes.Clear();
    FGridPoints.clear();
    if (FXSpacing <= 0 || FYSpacing <= 0)
        return;
    const int w = FWidth;
    const int h = FHeight;
    const int sx = FXSpacing;
    const int sy = FYSpacing;
    const int nx = w / sx + (w % sx != 0 ? 1 : 0);
    const int ny = h / sy + (h % sy != 0 ? 1 : 0);

    int g = -(h % sy);
    for (int i = ny; i >= 0; --i) {
        auto axis = kvld::MakeObject<TCaHorzAxis>();
        axis->SetOwner(this);
        axis->SetLabel(kvld::IntToStr(i == ny ? h : static_cast<long long>(i) * sy));
        axis->SetStartPoint(0, g);
        axis->SetEndPoint(w, g);
        FHorzAxes.Add(std::move(axis));
        g = g < 0 ? 0 : g + sy;
    }

    int x = 0;
    g = -(h % sy);
    for (int l = 0; l <= nx; ++l) {
        auto axis = kvld::MakeObject<TCaVertAxis>();
        axis->SetOwner(this);
        if (x > w) {
            x = w;
            axis->SetLabel(kvld::IntToStr(w));
        } else {
            axis->SetLabel(kvld::IntToStr(static_cast<long long>(l) * sx));
        }
        axis->SetStartPoint(x, g);
        axis->SetEndPoint(x, h + g);
        FVertAxes.Add(std::move(axis));
        x += sx;
    }

    for (int i = 0; i <= nx; ++i)
        for (int k = 0; k <= ny; ++k) {
            auto point = kvld::MakeObject<TCaCoordinatePoint>();
            point->SetX(static_cast<double>(i) * sx);
            point->SetY(static_cast<double>(k) * sy);
            FGridPoints.push_back(std::move(point));
        }
}

GPointF TCaCustomShapeCoordinate::ModelToView(double X, double Y, double ScaleX, double ScaleY) const
{
    return {(X - FOriginX) * ScaleX, FHeight - (Y - FOriginY) * ScaleY};
}

GPointF TCaCustomShapeCoordinate::ModelToViewUnflipped(double X, double Y, double ScaleX, double ScaleY) const
{
    return {(X - FOriginX) * ScaleX, (Y - FOriginY) * ScaleY};
}

GPointF TCaCustomShapeCoordinate::ViewToModel(double X, double Y, double ScaleX, double ScaleY) const
{
    return {X / ScaleX + FOriginX, Y / ScaleY + FOriginY};
}

bool TCaCustomShapeCoordinate::SnapToGridPoint(double& X, double& Y, double X0, double Y0, double Tolerance) const
{
    X = X0;
    Y = Y0;
    for (const auto& point : FGridPoints)
        if (std::fabs(X0 - point->GetX()) <= Tolerance && std::fabs(Y0 - point->GetY()) <= Tolerance) {
            X = point->GetX();
            Y = point->GetY();
            return true;
        }
    return false;
}

bool TCaCustomShapeCoordinate::IsNearAxis(double X, double Y, double Scale) const
{
    return FHorzAxes.IsNear(X, Y, Scale) || FVertAxes.IsNear(X, Y, Scale);
}
