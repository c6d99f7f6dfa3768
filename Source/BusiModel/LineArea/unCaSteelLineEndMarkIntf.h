#pragma once
// The end-hook figures of a bar line on the plan. The figures are steel-figure
// elements of a higher folder: the line makes them by class name through the
// item factory and reaches them through this interface; they ask their owning
// line to bring model points onto its sheet.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>

namespace kvld {
class TBitmap32;
struct TViewTransform;
} // namespace kvld

class ICaSteelLineEndMark {
public:
    virtual ~ICaSteelLineEndMark() = default;
    virtual void ClearMarks() = 0;
    // Flag 1 marks the middle of a hook's half circle; answers the index.
    virtual int AddMark(bool Flag, double X, double Y) = 0;
    virtual void SetMarkLayerCode(int Value) = 0;
    virtual void SetMarkColor(kvld::TColor32 Value) = 0;
    virtual void SetMarkDirect(bool Value) = 0;
    virtual int GetMarkCount() const = 0;
    // Nothing for more than four points.
    virtual void DrawMark(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) = 0;
};

class ICaSteelLineEndMarkOwner {
public:
    // A model point as a point of the sheet's image.
    virtual GPointF MarkPointToSheet(const GPointF& P) = 0;

protected:
    ~ICaSteelLineEndMarkOwner() = default;
};
