#pragma once
// What the vertex positioning dialog ("顶点定位") decides without its
// widgets: the wanted vertex typed as horizontal and vertical distances from
// the clicked base point, or as a distance and an angle, in model
// coordinates; its check box switches the positioning off.
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

#include <string>
#include <string_view>

namespace kvld {

class TVerifyFirstEntry {
public:
    using TPoint = TVerifyEntry::TPoint;
    using TPage = TVerifyEntry::TPage;
    enum class TDirection { Left, Right, Up, Down };

    TVerifyFirstEntry();

    void SetBasePoint(const TPoint& Point) { FEntry.SetStartPoint(Point.X, Point.Y); }
    void SetResultPoint(const TPoint& Point) { FEntry.SetEndPoint(Point.X, Point.Y); }
    void SetUnitCaption(std::string_view Text) { FEntry.SetUnitText(Text); }
    const std::string& GetUnitCaption() const { return FEntry.GetUnitText(); }
    const TPoint& GetBasePoint() const { return FEntry.GetStartPoint(); }
    // The computed vertex after OK; the point set before otherwise.
    const TPoint& GetResultPoint() const { return FEntry.GetEndPoint(); }

    // Both distances and the angle "0", the length 0.
    void FormShow();

    TPage GetPage() const { return FEntry.GetPage(); }
    void SetPage(TPage Page) { FEntry.SetPage(Page); }
    const std::string& GetXText() const { return FEntry.GetXText(); }
    const std::string& GetYText() const { return FEntry.GetYText(); }
    void edtXVerifyChange(std::string_view Text) { FEntry.edtXVerifyChange(Text); }
    void edtYVerifyChange(std::string_view Text) { FEntry.edtYVerifyChange(Text); }
    // The value shown beside each expression: "0" when it does not evaluate.
    const std::string& GetXLabel() const { return FEntry.GetXLabel(); }
    const std::string& GetYLabel() const { return FEntry.GetYLabel(); }
    // Letters are refused in the expression edits.
    static bool ExpressionKeyPress(char32_t Key) { return TVerifyEntry::ExpressionKeyPress(Key); }

    // Left and right are one exclusive pair, up and down another; right and
    // up are down when the dialog opens.
    void PressDirection(TDirection Direction);
    bool IsDown(TDirection Direction) const;
    // The image-list glyph each button shows.
    int GetGlyph(TDirection Direction) const;

    double GetLength() const { return FEntry.GetLength(); }
    void SetLength(double Value) { FEntry.SetLength(Value); }
    const std::string& GetAngleText() const { return FEntry.GetAngleText(); }
    void SetAngleText(std::string_view Text) { FEntry.SetAngleText(Text); }

    // "下次不再弹出".
    bool GetDontShowAgain() const { return FDontShowAgain; }
    void SetDontShowAgain(bool Value) { FDontShowAgain = Value; }

    // The vertex from the page shown; vertex positioning follows the check
    // box and the drawing settings are saved.
    void btnOkClick();

private:
    TVerifyEntry FEntry;
    bool FDontShowAgain = false;
    int FGlyphs[4] = {};
};

} // namespace kvld
