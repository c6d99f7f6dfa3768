#include "Forms/Common/kvldSnapMarker.h"

#include "BusiModel/Render/unCaBaseSnapDrawing.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <memory>

namespace kvld {

void DrawSnapMarker(TBitmap32& Buffer, const TCaBaseImageProxy& Proxy, std::string_view Kind, double X, double Y)
{
    std::unique_ptr<TCaBaseSnapDrawing> symbol = GetSnapDrawFactory().CreateByName(Kind);
    if (!symbol)
        return;
    symbol->ShowLabel = ProgramOptionIsYes("IsShowSnapHint");
    const double zoom = Proxy.GetZoom();
    // The marker labels itself in bitmap pixels.
    symbol->Draw(Buffer,
                 {static_cast<float>(Trunc((X + Proxy.GetMarginX()) * zoom) + Proxy.GetViewOffsetX()),
                  static_cast<float>(Trunc((Y + Proxy.GetMarginY()) * zoom) + Proxy.GetViewOffsetY())},
                 Color32(255, 0, 0));
}

} // namespace kvld
