#pragma once
// The elements of a section shape's small vector sketch: the example picture that
// shows which parameter is which, and in the custom-shape editor the outline
// being drawn and the base-point cross. Each element is a list of vertices in
// sketch coordinates, a text and a kind that decides how the vertices are drawn:
// lines, crosses, filled areas and arrows here; further kinds derive from the
// same base and register in the same factory (unCaParamDrawingList.h).
#include "BusiModel/Foundation/unCaBaseCustomObject.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseParamDrawingMemenTo;

class TCaBaseParamDrawing : public TCaBaseCustomObject {
    KVLD_CLASS(TCaBaseParamDrawing, TCaBaseCustomObject)

public:
    // An empty point list, finished, not selected, no owner.
    TCaBaseParamDrawing();
    ~TCaBaseParamDrawing() override;

    TCaPointList* GetPointList() const { return FPointList.get(); }
    std::string GetText() const { return FText.str(); }
    void SetText(std::string_view Value) { FText = Value; }
    bool GetFinished() const { return FFinished; }
    // While not finished the drawing is being drawn point by point.
    void BeginEdit() { FFinished = false; }
    void EndEdit() { FFinished = true; }
    GPointF GetTrackPoint() const { return FTrackPoint; }
    void SetTrackPoint(double X, double Y) { FTrackPoint = {X, Y}; }
    std::uint8_t GetHitResult() const { return FHitResult; }

    // From a drawing: Text and the points; the kinds add their own fields.
    void Assign(TObject* Source) override;
    // Draws the element through the view transform; True.
    virtual bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) = 0;
    // A handle at every vertex, the selected ones on top.
    virtual void DrawPoints(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    virtual std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const = 0;
    // Whether the probe point picks the element in the example picture; False
    // for the kinds that cannot be picked.
    virtual bool HitTestAt(int, int, int /*ProbeX*/, int /*ProbeY*/) { return false; }

    // 0 nothing, 1 a vertex (only when selected; it becomes the selected one),
    // 2 the body (inside or on the polygon of 3 and more vertices, within 16
    // pixels of a two-vertex line); also kept as HitResult.
    std::uint8_t HitTest(double X, double Y, double Scale);
    // The first selected vertex of a selected drawing, else nullptr.
    TCaPoint* GetSelectedPoint() const;
    void MoveBy(double DX, double DY);
    // The square of GetPointHitRect at the pixel, filled, then framed; both opaque.
    static void DrawHandle(kvld::TBitmap32& Bitmap, int X, int Y, kvld::TColor32 Fill, kvld::TColor32 Frame);

    // <PDP TT=".." PDTP="class" ..><PointList>..</PointList></PDP>, whatever tag
    // the writer gives.
    std::string GetElementName() override { return "PDP"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // TT is required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    friend class TCaBaseParamDrawingMemenTo;
    // The attributes after TT and PDTP.
    virtual void AppendAttributes(std::string& /*Text*/) {}
    kvld::TFixedPoint MappedFixed(int Index, const kvld::TViewTransform& View) const;

    std::unique_ptr<TCaPointList> FPointList;
    kvld::PageString FText;
    bool FFinished = true;
    GPointF FTrackPoint{0, 0};
    std::uint8_t FHitResult = 0;
};

// A polyline, closed or open. Its colour is stored and copied; it is drawn green.
class TCaParamDrawingLine : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingLine, TCaBaseParamDrawing)

public:
    TCaParamDrawingLine() = default;

    kvld::TColor32 GetColor() const { return FColor; }
    void SetColor(kvld::TColor32 Value) { FColor = Value; }
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    bool GetClosed() const { return FClosed; }
    void SetClosed(bool Value) { FClosed = Value; }

    void Assign(TObject* Source) override;
    // The edges; finished and closed with more than 2 vertices also the closing
    // edge, and the handles when selected. While drawing: the last vertex to
    // the track point and, closed with more than 1 vertex, back to the first.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // LC, LW, NC; missing ones read $FF000000, 2 and False.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    friend class TCaParamDrawingLineMemenTo;
    void AppendAttributes(std::string& Text) override;

private:
    void DrawSegment(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View, GPointF A, GPointF B) const;

    kvld::TColor32 FColor = 0xFF000000;
    int FWidth = 1;
    bool FClosed = false;
};

// A diagonal cross at every vertex, its arms Size sketch units long.
class TCaParamDrawingCross : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingCross, TCaBaseParamDrawing)

public:
    TCaParamDrawingCross() = default;

    kvld::TColor32 GetColor() const { return FColor; }
    void SetColor(kvld::TColor32 Value) { FColor = Value; }
    int GetSize() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }

    void Assign(TObject* Source) override;
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;

private:
    friend class TCaParamDrawingCrossMemenTo;
    kvld::TColor32 FColor = 0xFFFF0000;
    int FSize = 18;
    int FWidth = 2;
};

// The polygon of the vertices, filled half-transparent green, outlined black.
class TCaParamDrawingArea : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingArea, TCaBaseParamDrawing)

public:
    TCaParamDrawingArea() = default;
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
};

// Red arrows from vertex 0 to 1, 2 to 3 ...; an odd last vertex is ignored.
class TCaParamDrawingArrow : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingArrow, TCaBaseParamDrawing)

public:
    TCaParamDrawingArrow() = default;
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
};

// ---- Mementos ----------------------------------------------------------------------------

class TCaBaseParamDrawingMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaBaseParamDrawingMemenTo, TCaBaseItemMemoTo)

public:
    TCaBaseParamDrawingMemenTo();
    ~TCaBaseParamDrawingMemenTo() override;

    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    // A new drawing of the memento's kind.
    virtual std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const = 0;

private:
    std::unique_ptr<TCaPointListMemenTo> FPoints;
    std::string FText;
    bool FFinished = true;
    GPointF FTrackPoint{0, 0};
    std::uint8_t FHitResult = 0;
};

class TCaParamDrawingLineMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingLineMemenTo, TCaBaseParamDrawingMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TColor32 FColor = 0xFF000000;
    int FWidth = 1;
    bool FClosed = false;
};

class TCaParamDrawingCrossMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingCrossMemenTo, TCaBaseParamDrawingMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TColor32 FColor = 0xFFFF0000;
    int FSize = 18;
    int FWidth = 2;
};

class TCaParamDrawingAreaMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingAreaMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};

class TCaParamDrawingArrowMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingArrowMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};
