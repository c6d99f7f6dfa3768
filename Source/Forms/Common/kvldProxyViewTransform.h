#pragma once
// The view transform of an image proxy as the views draw the sheet's shapes,
// work area and nets: the proxy's margins, its negated view offsets and its
// zoom.
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldCanvas32.h"

namespace kvld {

inline TViewTransform ProxyViewTransform(const TCaBaseImageProxy& Proxy)
{
    TViewTransform view;
    view.OriginX = Proxy.GetMarginX();
    view.OriginY = Proxy.GetMarginY();
    view.OffsetX = -Proxy.GetViewOffsetX();
    view.OffsetY = -Proxy.GetViewOffsetY();
    view.Scale = Proxy.GetZoom();
    return view;
}

} // namespace kvld
