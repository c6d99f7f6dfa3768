#pragma once
// The background picture under a shape in the section editor: a drawing sheet's
// picture placed by the shape's background object, drawn into the editor's view
// at the editor's transform instead of a zoom and scroll of its own.
#include "BusiModel/Render/unCaBaseImageProxy.h"

#include <string_view>

class TCaCustomBackgroundImage;

namespace kvld {
struct TViewTransform;
}

class TCaCustomBackgroundImageProxy : public TCaBaseImageProxy {
    KVLD_CLASS(TCaCustomBackgroundImageProxy, TCaBaseImageProxy)

public:
    // No margins: the picture is the whole canvas.
    TCaCustomBackgroundImageProxy() { SetCanvasFactor(1); }

    // The shape's background object (not owned) that LoadBackground fills.
    void SetBackground(TCaCustomBackgroundImage* Background) { FBackground = Background; }
    TCaCustomBackgroundImage* GetBackground() const { return FBackground; }
    // With a file: the picture is loaded and the background placed with its
    // bottom left corner at (0, CornerY); without one the background keeps
    // only its identifier at (0, CornerY). A picture that cannot be read raises.
    void LoadBackground(const std::filesystem::path& FileName, std::string_view Guid, double CornerX, double CornerY,
                        double VertScale, double HorzScale);
    // The picture's top left corner at the view position of the background's
    // place, scaled by the background's scale, through the editor's transform
    // (its margins, scrolls, zoom and inverse shape scales).
    void DrawBackgroundAt(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& Editor);

private:
    TCaCustomBackgroundImage* FBackground = nullptr;
};
