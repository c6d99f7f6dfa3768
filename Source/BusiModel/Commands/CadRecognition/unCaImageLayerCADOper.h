#pragma once
// What the layer and entity visibility commands share: the sheet's CAD drawing,
// the entities picked on it (the drawing owns them; a handle of another loading
// resolves to nothing), their highlighting, and the two places the visibility
// lives in, the drawing's layers and the sheet's layer list, kept in step.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include <optional>
#include <string_view>
#include <vector>

class TCaBaseCommand;
class TCaBluePrint;
class TCaCadImage;
class TCaImageMediator;
class TCaImageProxy;
struct TCaImagePoint;
class IImageForm;

namespace kvld {
class TBitmap32;
}

class TCaImageLayerCADOper {
public:
    using THandle = kvld::cad::TCadEntityHandle;

    void SetMediator(TCaImageMediator* Mediator) { FMediator = Mediator; }
    void SetImageProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetImageProxy() const { return FProxy; }

    // The shown sheet's CAD image, none for a picture or no image.
    TCaCadImage* GetCadImage() const;
    // The CAD drawing of the shown sheet; a drawing not loaded yet is read
    // again from the sheet's file first. None when the image is no CAD image.
    TCaCadGraphic* GetCadDrawing() const;
    // The entity drawn at the drawing point, or none.
    std::optional<THandle> PickEntityAt(double X, double Y) const;
    // Marks the picked entities while the mediator picks (modes 3 and 10):
    // lines and polylines dashed blue and white, others framed in red.
    void PaintPicked(kvld::TBitmap32& Bitmap) const;

    std::vector<THandle>& Picked() { return FPicked; }
    const std::vector<THandle>& Picked() const { return FPicked; }
    // The model-space positions of the picked entities that still resolve.
    std::vector<std::size_t> PickedIndexes() const;

    // One left press of a picking command at screen (X, Y) over an image
    // point: the checks and their messages, the lookup under a short progress
    // message, then the point added to the command. Without a current sheet
    // the display command answers in an information box, the hiding ones in
    // a plain message.
    void PickAt(TCaBaseCommand& Command, int X, int Y, TCaImagePoint ImagePoint, bool InfoBoxForNoSheet);
    // Picking on: the drawing's selection state built, the render cache
    // dropped and the view repainted; picking off: the state reset.
    void BeginPicking(IImageForm* View);
    void EndPicking();

    bool IsCadSheet() const { return GetCadImage() != nullptr; }
    // Every layer of the drawing and every entry of the sheet's list shown or hidden.
    void SetAllDrawingLayersVisible(TCaCadGraphic& Drawing, bool Visible) const;
    void SetAllListedLayersVisible(bool Visible) const;
    // The layer of a picked entity switched, and its state copied to the
    // sheet's list; an entity without a layer is skipped.
    void SetEntityLayerVisible(TCaCadGraphic& Drawing, const THandle& Entity, bool Visible) const;
    // The render cache dropped and the view repainted, for a CAD sheet.
    void RefreshDrawing(IImageForm* View) const;

private:
    TCaBluePrint* CurrentSheet() const;

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    std::vector<THandle> FPicked;
};
