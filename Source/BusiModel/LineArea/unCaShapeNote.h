#pragma once
// The graphic of a note (便签): a sticky-note rectangle on the sheet showing its
// component's caption and a free text, moved as a whole and resized by eight
// grips. The grips are the shape's vertices, rebuilt whenever the rectangle
// changes; the rectangle and text live in the note data.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

#include <cstdint>
#include <memory>
#include <string>

class TCaExtendShapeData;
class TCaNoteShapeData;

// What a note asks of its component: the caption it shows above the text.
class ICaNoteCaptionSource {
public:
    virtual std::string GetNoteCaption() = 0;

protected:
    ~ICaNoteCaptionSource() = default;
};

// A rectangle x1, y1, x2, y2.
struct TNoteRect {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

class TCaShapeNote : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeNote, TCaDigitizerShapeGraphic)

public:
    // Installs a note data in digitizer shape data that holds another kind.
    explicit TCaShapeNote(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeNote>(); }

    // "左键继续/右键停止便签[" + the component's name + "]".
    std::string GetPromptText() override;
    virtual std::unique_ptr<TCaExtendShapeData> CreateExtendData();
    // nullptr when the extend data is another kind.
    TCaNoteShapeData* GetNoteData();

    // From the note data, or the note settings without one.
    std::string GetNoteText();
    std::int32_t GetTextHeight();
    std::string GetFontName() override;
    kvld::TColor GetFontColor() override;
    kvld::TColor GetBorderColor();
    std::uint8_t GetOpacity();
    std::uint8_t GetAlignment();
    // The component's note caption; empty without one.
    std::string GetCompCaption();
    bool IsNoteVisible() { return GetVisible(); }

    // The rectangle in model coordinates; zero without note data.
    TNoteRect GetNoteRect();
    // Stores a rectangle in sheet coordinates and rebuilds the grips.
    void SetNoteRect(const TNoteRect& SheetRect);
    // Scale when notes scale with the view and Scale <= 1; else 1.
    double GetDisplayFactor(double Scale);
    static bool GetGripPoint(const TNoteRect& Rect, int Grip, double& X, double& Y);
    // The rectangle shown at Scale, in model units; widened by the rubber-band
    // point while drawing.
    TNoteRect GetDisplayRect(double Scale);
    void RebuildGrips();
    bool IsGripHit(double GripX, double GripY, double Scale, double X, double Y);

    int FindInsertIndex(double, double, double) override { return -1; }
    int HitTest(double X, double Y, double Scale) override;
    // Within the display rectangle enlarged by 10 pixels each side.
    bool HitTestBody(double X, double Y, double Scale) override;
    // A mouse-down: the first grip hit becomes the one selected grip (1), else
    // the body (2).
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    int GetPointHitKind(double, double, double) { return 0; }
    double GetDigitizerValue() override { return 1; }
    double GetRubberBandLength() { return 0; }
    bool DeletedAfterEndDraw() override { return false; }
    void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY);

    bool MoveBy(double DX, double DY) override;
    // Resizes by the one selected grip; nothing unless exactly one is selected.
    bool MovePointBy(int Index, double DX, double DY) override { return MovePointBy(Index, DX, DY, 1); }
    bool MovePointBy(int Index, double DX, double DY, double Scale);

    void Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View) override;

private:
    // Model to sheet and back, through the sheet when there is one.
    TNoteRect ToSheet(const TNoteRect& Model);
};
