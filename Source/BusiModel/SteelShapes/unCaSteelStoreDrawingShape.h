#pragma once
// A bar-figure element drawn from points: its shape data and the graphic that
// decides what it is (a new element has the empty graphic). The digitizer
// element keeps arc-capable points and an ID ("SteelDigitShape"); the
// assistant element plain points ("SteelShape").
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"

#include <memory>
#include <string>

class TCaSteelStoreShapeData;
class TCaSteelPropertyParamList;
class TCaSteelStoreShapeNoteList;

class TCaSteelStoreDrawingShape : public TCaBaseSteelStoreShape {
    KVLD_CLASS(TCaSteelStoreDrawingShape, TCaBaseSteelStoreShape)

public:
    TCaSteelStoreDrawingShape();
    ~TCaSteelStoreDrawingShape() override;

    TCaSteelStoreShapeData* GetShapeData() const { return FShapeData.get(); }
    // Never nullptr: an empty graphic is made when there is none.
    TCaSteelStoreShapeGraphic* GetGraphic();
    const kvld::TClassInfo* GetGraphicClass() const;
    // A new graphic of Class on the data unless the graphic is of that class.
    void SetGraphicClass(const kvld::TClassInfo& Class);
    TCaSteelPropertyParamList* GetSteelPropertyParamList();
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List);
    void SetNoteList(TCaSteelStoreShapeNoteList* List);

    bool GetSelected() const override;
    void SetSelected(bool Value) override;

    TCaSteelStorePoint* GetLastPickPoint() const override;
    TCaSteelStoreShapeState GetSteelShapeState() const override;
    TCaSteelStorePointList* GetSteelPointList() const override;
    TCaPointHitState GetPointHitState() const override;
    TCaSteelStorePoint* GetMousePoint() const override;
    // The points turned and moved; the data's angle takes the turn.
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY) override;
    void Rotate(double Angle) override;
    void BeginDrawing() override;
    void EndDrawing() override;
    TCaSteelBounds GetBounds() override;
    void ClearPointSelection() override;
    // A selected point at the position only.
    TCaSteelStorePoint* FindSelectedPointAt(float X, float Y, float Scale) override;
    bool IsHitAt(float X, float Y, float Scale) override;
    TCaPointHitState HitTest(float X, float Y, float Scale) override;
    TCaPointHitState GetHitStateAt(float X, float Y, float Scale) override;
    bool HitTestAux(float X, float Y, float Scale) override;
    int GetHitIndex(float X, float Y, float Scale) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;
    void MoveBy(double DX, double DY) override;
    bool MovePoint(int Index, double DX, double DY) override;
    void OffsetBy(double DX, double DY) override;

    virtual int AddPoint(const kvld::TClassInfo* Class, double X, double Y);
    virtual void SetFrameRect(const TCaSteelBounds& Rect);
    virtual int AddGuidePoint(double X, double Y);
    virtual void ClearGuidePoints();
    virtual int GetGuideIndex(double X, double Y);

    // The item fields, then data, graphic class and graphic of another
    // drawing element.
    void Assign(TObject* Source) override;
    // <tag ID SteelShapeType>, the shape data, the graphic, </tag>.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element's ID is a required integer; a graphic of a class no
    // registry knows is skipped and the current one kept.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Called once by the constructor of each class for its own data.
    void ReplaceShapeData(std::unique_ptr<TCaSteelStoreShapeData> Data);

private:
    TCaSteelStoreShapeGraphic* Graphic() const;

    std::unique_ptr<TCaSteelStoreShapeData> FShapeData;
    mutable std::unique_ptr<TCaSteelStoreShapeGraphic> FGraphic;
};

class TCaSteelStoreDigitizerShape : public TCaSteelStoreDrawingShape {
    KVLD_CLASS(TCaSteelStoreDigitizerShape, TCaSteelStoreDrawingShape)

public:
    TCaSteelStoreDigitizerShape();
    TCaSteelStoreShapeState GetSteelShapeState() const override { return csNone; }
    std::string GetElementName() override { return "SteelDigitShape"; }
};

class TCaSteelStoreAssistantShape : public TCaSteelStoreDrawingShape {
    KVLD_CLASS(TCaSteelStoreAssistantShape, TCaSteelStoreDrawingShape)

public:
    TCaSteelStoreAssistantShape() = default;
    // Raises "Not Implement".
    TCaSteelStoreShapeState GetSteelShapeState() const override;
    std::string GetElementName() override { return "SteelShape"; }
};
