#pragma once
// A text of a bar figure: a free word, a variable name (the name of one of the
// bar's parameters) or the text a dimension places. A note keeps its anchor and
// the three other corners of the frame around its text, its angle, its "文本"
// drawing properties and a number. The figure keeps its notes in a note list.
// Stored as "SteelShapeNote" in "SteelNoteShapeList".
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"

#include <memory>
#include <string>
#include <vector>

class TCaSteelPropertyParamList;

class TCaSteelStoreShapeNote : public TCaBaseSteelStoreShape {
    KVLD_CLASS(TCaSteelStoreShapeNote, TCaBaseSteelStoreShape)

public:
    TCaSteelStoreShapeNote();
    ~TCaSteelStoreShapeNote() override;
    // A variable note starts with a red background.
    static std::unique_ptr<TCaSteelStoreShapeNote> CreateVariable(bool IsVariable);

    double GetValue() const { return FValue; }
    void SetValue(double Value) { FValue = Value; }
    // "文本内容".
    std::string GetText() const;
    double GetAngle() const { return FAngle; }
    void SetAngle(double Value) { FAngle = Value; }
    // "字号" truncated.
    int GetTextSize() const;
    // "文本颜色" as it is stored.
    kvld::TColor32 GetFontColor() const;
    std::string GetFontName() const;
    kvld::TColor32 GetBackColor32() const { return FBackColor32; }
    void SetBackColor32(kvld::TColor32 Value) { FBackColor32 = Value; }
    bool GetIsVariable() const { return FIsVariable; }
    void SetIsVariable(bool Value) { FIsVariable = Value; }
    TCaSteelPropertyParamList* GetSteelPropertyParamList() const { return FProperties.get(); }
    // Takes the group "文本".
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List);
    // A plain point while the frame has at most three; -1 after.
    int AddFramePoint(double X, double Y);
    // The corners after the anchor from the text's extent and the angle.
    void BuildFrame();
    void UpdateFrame();

    TCaSteelStorePoint* GetLastPickPoint() const override;
    TCaSteelStoreShapeState GetSteelShapeState() const override { return csNone; }
    TCaSteelStorePointList* GetSteelPointList() const override { return FFrame.get(); }
    TCaPointHitState GetPointHitState() const override { return phNone; }
    TCaSteelStorePoint* GetMousePoint() const override { return nullptr; }
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY) override;
    void Rotate(double Angle) override { FAngle += Angle; }
    void BeginDrawing() override { FDrawing = true; }
    void EndDrawing() override;
    TCaSteelBounds GetBounds() override;
    void ClearPointSelection() override;
    TCaSteelStorePoint* FindSelectedPointAt(float X, float Y, float Scale) override;
    bool IsHitAt(float X, float Y, float Scale) override { return GetHitStateAt(X, Y, Scale) != phNone; }
    TCaPointHitState HitTest(float X, float Y, float Scale) override;
    TCaPointHitState GetHitStateAt(float X, float Y, float Scale) override;
    bool HitTestAux(float, float, float) override { return false; }
    int GetHitIndex(float, float, float) override { return -1; }
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;
    void MoveBy(double DX, double DY) override;
    // Index 0 moves the note; another corner turns the note first.
    bool MovePoint(int Index, double DX, double DY) override;
    void OffsetBy(double, double) override {}

    // Unselecting also unselects the frame points.
    void SetSelected(bool Value) override;
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelShapeNote"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // The hit state without the selection step.
    TCaPointHitState ShapeHitAt(double X, double Y, double Scale) const;
    std::vector<kvld::TGPointF> Corners() const;

    double FValue = 0;
    double FAngle = 0;
    kvld::TColor32 FBackColor32 = 0;
    bool FIsVariable = false;
    bool FDrawing = false;
    TCaPointHitState FHitState = phNone;
    std::unique_ptr<TCaSteelStorePointList> FFrame;
    std::unique_ptr<TCaSteelPropertyParamList> FProperties;
};

class TCaSteelStoreShapeNoteList : public TCaSteelStoreShapeList {
    KVLD_CLASS(TCaSteelStoreShapeNoteList, TCaSteelStoreShapeList)

public:
    TCaSteelStoreShapeNote* Notes(int Index) const { return dynamic_cast<TCaSteelStoreShapeNote*>(EntryAt(Index)); }
    // Notes only.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // The topmost note under the position.
    TCaBaseSteelStoreShape* FindShapeAt(float X, float Y, float Scale) override;
    // Not owning.
    std::vector<TCaSteelStoreShapeNote*> GetSelectedNotes() const;
    // Some note's text equal to Text in any case.
    bool ContainsText(std::string_view Text) const;
    std::string GetElementName() override { return "SteelNoteShapeList"; }

protected:
    std::string EntryElementName() const override { return "SteelShapeNote"; }
    TCaBaseSteelStoreShape* NewEntry() override;
};
