#include "BusiModel/Render/unCaBaseImageProxy.h"

#include "BusiModel/Cad/kvldCadDocument.h"

bool TCaBaseImageProxy::SnapToImage(double X, double Y, double& Tolerance, bool AllowEntitySnap, double& OutX,
                                    double& OutY, std::string& Kind) const
{
    if (!GetImage())
        return false;
    Tolerance *= FZoom;
    kvld::cad::TCadPoint point{};
    if (!GetImage()->SnapToImage(Tolerance, true, AllowEntitySnap, Kind, point, X, Y))
        return false;
    OutX = point.X;
    OutY = point.Y;
    return true;
}
