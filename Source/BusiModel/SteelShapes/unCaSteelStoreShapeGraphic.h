#pragma once
// What a bar-figure element looks like: the graphic draws the element's points
// on the figure bitmap, tests hits, marks its selected points and keeps its
// colour and drawing properties. The arc-aware graphic expands arc vertices;
// the empty graphic, which every new element starts with, draws nothing.
// Stored as "SteelShapeGraphic" (SteelGraphicType names the class).
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCaSteelStoreShapeData;
class TCaSteelStorePointList;
class TCaSteelStorePoint;
class TCaSteelStoreDigitPoint;
class TCaSteelPropertyParamList;
class TCaSteelStoreShapeNoteList;

namespace kvld {
class TBitmap32;
}

enum TCaSteelStoreShapeState : std::uint8_t { csNone, csDrawing };
enum TCaPointHitState : std::uint8_t { phNone, phPoint, phDimension, phShape, phLine, phRound, phNote };

// Left, top, right, bottom in figure units.
struct TCaSteelBounds {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

class TCaSteelStoreShapeGraphic : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelStoreShapeGraphic, TCaPersistentBaseItem)

public:
    TCaSteelStoreShapeGraphic();
    ~TCaSteelStoreShapeGraphic() override;

    // The element's data (not owned); its point list holds the points.
    TCaSteelStoreShapeData* GetShapeData() const { return FShapeData; }
    void SetShapeData(TCaSteelStoreShapeData* Value) { FShapeData = Value; }

    virtual TCaPointHitState GetPointHitState() const { return FPointHitState; }
    virtual TCaSteelStorePointList* GetPointList() const;
    virtual kvld::TColor32 GetDigitizerColor32() const { return FDigitizerColor32; }
    virtual void SetDigitizerColor32(kvld::TColor32 Value) { FDigitizerColor32 = Value; }
    // The points an arc vertex expands to; none in the base.
    virtual std::vector<kvld::TGPointF> GetArcPoints(int Index);
    virtual int GetOutlinePointCount();
    virtual void BeginDrawing() { FSteelShapeState = csDrawing; }
    // Leaving the drawing state also unselects the element.
    virtual void EndDrawing();
    virtual void SetNoteList(TCaSteelStoreShapeNoteList* List);
    // The element's properties become a copy of List's.
    virtual void SetSteelPropertyParamList(TCaSteelPropertyParamList* List);
    // The extent of the points; without points the inverted rectangle
    // (2147483648, 2147483648, -2147483648, -2147483648).
    virtual TCaSteelBounds GetBounds();
    virtual void SetFrameRect(const TCaSteelBounds& Rect);
    virtual int AddPoint(const kvld::TClassInfo* Class, double X, double Y);
    virtual int AddGuidePoint(double X, double Y);
    virtual void ClearGuidePoints();
    virtual int GetHitIndex(double, double, double) { return -1; }
    virtual int GetGuideIndex(double, double) { return -1; }
    virtual TCaPointHitState HitTest(double X, double Y, double Scale);
    virtual TCaPointHitState GetHitStateAt(double, double, double) { return phNone; }
    virtual bool IsHitAt(double, double, double) { return false; }
    virtual bool HitTestAux(double X, double Y, double Scale);
    virtual bool MovePoint(int Index, double DX, double DY);
    virtual void MoveBy(double DX, double DY);
    virtual void OffsetBy(double DX, double DY);
    virtual void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View);
    // White squares of the node size at the unselected points, then grey ones
    // at the selected points, framed black.
    virtual void DrawPointMarks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);

    TCaSteelStoreShapeState GetSteelShapeState() const { return FSteelShapeState; }
    void SetSteelShapeState(TCaSteelStoreShapeState Value) { FSteelShapeState = Value; }
    TCaSteelStoreDigitPoint* GetMousePoint() const { return FMousePoint.get(); }
    TCaSteelStorePoint* GetLastPickPoint() const;
    TCaSteelPropertyParamList* GetSteelPropertyParamList() const { return FPropertyParamList.get(); }

    // Unselecting also forgets the point list's last pick.
    void SetSelected(bool Value) override;
    // Code, name, selection, colour and properties of another graphic.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelShapeGraphic"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    void SetPointHitState(TCaPointHitState Value) { FPointHitState = Value; }

    // The property group the element kind takes from a list handed to it.
    void TakePropertyGroup(TCaSteelPropertyParamList* List, std::string_view Group);

private:
    TCaSteelStoreShapeState FSteelShapeState = csNone;
    std::unique_ptr<TCaSteelStoreDigitPoint> FMousePoint;
    kvld::TColor32 FDigitizerColor32 = 0xFF007F00;
    TCaSteelStoreShapeData* FShapeData = nullptr;
    TCaPointHitState FPointHitState = phNone;
    std::unique_ptr<TCaSteelPropertyParamList> FPropertyParamList;
};

namespace kvld {

// The node-size squares of the points, white for the unselected ones and grey
// for the selected ones drawn on top, framed black.
void DrawSteelPointMarks(TBitmap32& Bitmap, const std::vector<const TCaSteelStorePoint*>& Points,
                         const TViewTransform& View);

} // namespace kvld

class TCaSteelStoreDigitShapeGraphic : public TCaSteelStoreShapeGraphic {
    KVLD_CLASS(TCaSteelStoreDigitShapeGraphic, TCaSteelStoreShapeGraphic)

public:
    // An arc vertex's points on its circle, from the start angle in steps
    // against or with the turn as the chord lies; none when it cannot be
    // computed.
    std::vector<kvld::TGPointF> GetArcPoints(int Index) override;
    // One per point, an arc vertex its arc points (and the mouse point while
    // the arc lacks its end).
    int GetOutlinePointCount() override;

protected:
    // The outline of point Index appended to Points.
    void AppendOutlinePoints(int Index, std::vector<kvld::TGPointF>& Points);
    // The whole outline of the element.
    std::vector<kvld::TGPointF> GetOutlinePoints();

private:
    // An arc vertex lies between the first point and the third, or the mouse
    // point while only two are placed.
    void SetArcNeighbours(TCaSteelStoreDigitPoint& Point);
};

class TCaSteelStoreShapeNone : public TCaSteelStoreDigitShapeGraphic {
    KVLD_CLASS(TCaSteelStoreShapeNone, TCaSteelStoreDigitShapeGraphic)

public:
    void SetNoteList(TCaSteelStoreShapeNoteList*) override {}
    void SetFrameRect(const TCaSteelBounds&) override {}
    int AddGuidePoint(double, double) override { return -1; }
    void ClearGuidePoints() override {}
    TCaPointHitState HitTest(double, double, double) override { return phNone; }
    bool HitTestAux(double, double, double) override { return false; }
    void Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) override {}
};
