#include "BusiModel/BluePrint/kvldStandInImage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvld {

KVLD_DEFINE_CLASS(TStandInImage, TCaBaseImage, &NewOnHeap<TStandInImage>, {})

void TStandInImage::DrawView(TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    Bitmap.Clear(TCaCadImage::kCadBackdropColor);
    const int left = static_cast<int>(Round(-OffsetX));
    const int top = static_cast<int>(Round(-OffsetY));
    Bitmap.FillRectS(left, top, left + static_cast<int>(FWidth * Zoom), top + static_cast<int>(FHeight * Zoom),
                     0xFFFFFFFF);
}

void TStandInImage::Crop(const TRect&, const std::filesystem::path&, int, int)
{
    throw Exception("图纸文件已经不存在！不能截取！");
}

void StandInExtent(TCaBluePrint& Sheet, double& Width, double& Height)
{
    constexpr double kEmptySide = 1000;
    constexpr double kHuge = 1e300;
    double minX = kHuge, minY = kHuge, maxX = 0, maxY = 0;
    const auto take = [&](double X, double Y) {
        if (!std::isfinite(X) || !std::isfinite(Y))
            return;
        minX = std::min(minX, X);
        minY = std::min(minY, Y);
        maxX = std::max(maxX, X);
        maxY = std::max(maxY, Y);
    };
    std::vector<TCaDigitizerShape*> shapes;
    Sheet.CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes) {
        // The bounds in the model's millimetres, their corners on the sheet.
        double left = 0, top = 0, right = 0, bottom = 0;
        shape->GetBounds(left, top, right, bottom);
        for (const GPointF& corner : {GPointF{left, top}, GPointF{left, bottom}, GPointF{right, top}, GPointF{right, bottom}}) {
            const GPointF at = Sheet.ModelToImage(corner);
            take(at.X, at.Y);
        }
    }
    const TCaWorkspaceData& area = Sheet.GetWorkspaceData();
    if (area.BeginPoint().X != area.EndPoint().X && area.BeginPoint().Y != area.EndPoint().Y)
        for (const TWSPoint* corner : {&area.BeginPoint(), &area.EndPoint()})
            take(corner->X, corner->Y);
    // Room beyond the far corner for the axes' ends and labels.
    const auto side = [](double Min, double Max) {
        return Max > 0 ? std::ceil(Max + std::max(0.1 * Max, 0.3 * (Max - std::min(Min, Max)))) : kEmptySide;
    };
    Width = side(minX, maxX);
    Height = side(minY, maxY);
}

} // namespace kvld
