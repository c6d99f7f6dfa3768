/*
 * Loads a sheet's picture as the backdrop of an edited shape, records its place and scale in the
 * background object, and later converts these through the editor's transform into the zoom and
 * scroll that DrawImage takes.
 */
#include "BusiModel/Render/unCaCustomBackgroundImageProxy.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "Platform/Graphics/kvldCanvas32.h"

KVLD_DEFINE_CLASS(TCaCustomBackgroundImageProxy, TCaBaseImageProxy,
                  &kvld::NewOnHeap<TCaCustomBackgroundImageProxy>, {})

void TCaCustomBackgroundImageProxy::LoadBackground(const std::filesystem::path& FileName, std::string_view Guid,
                                                   double /*CornerX*/, double CornerY, double VertScale,
                                                   double HorzScale)
{
    // The background is tested before loading, so without one no file is read. If the load returns
    // false, the branch below clears the picture.
    if (!FileName.empty() && FBackground && LoadFromFile(FileName)) {
        SetImageSize(GetImage()->GetWidth(), GetImage()->GetHeight());
        // The background object keeps one scale, the horizontal one it draws by.
        FBackground->SetPicture(FileName.string(), Guid, 0, CornerY - VertScale * GetImageHeight(), HorzScale);
    } else if (FBackground) {
        SetImageSize(0, 0);
        FBackground->SetPicture("", Guid, 0, CornerY, HorzScale);
    }
}

void TCaCustomBackgroundImageProxy::DrawBackgroundAt(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& Editor)
{
    if (!GetLoader() || !FBackground)
        return;
    const double zoom = Editor.Scale;
    // The place is in editor units, so only the editor's zoom applies to it, not the picture's
    // scale. At zoom 2, origin 0, direction 1 and offset 100, an X of 30 gives a scroll of 40.
    const double scrollX = zoom * (-Editor.OriginX - FBackground->X * Editor.DirectionX) + Editor.OffsetX;
    const double scrollY = zoom * (-Editor.OriginY - FBackground->Y * Editor.DirectionY) + Editor.OffsetY;
    DrawImage(Bitmap, zoom * FBackground->GetScale(), scrollX, scrollY);
}
