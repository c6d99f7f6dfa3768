#pragma once
// What the typed end-point dialog ("线段终点定位") decides without its
// widgets: the end of a segment typed as horizontal and vertical distances
// from the start point, or as an angle and a length. The points are in the
// caller's coordinates; the scales turn them into the lengths shown (1.0 for
// model coordinates, the sheet's scales for image coordinates).
#include <string>
#include <string_view>

namespace kvld {

class TVerifyEntry {
public:
    struct TPoint {
        double X = 0;
        double Y = 0;
    };
    enum class TPage { Distance, Angle };

    void SetStartPoint(double X, double Y) { FStartPoint = {X, Y}; }
    void SetEndPoint(double X, double Y) { FEndPoint = {X, Y}; }
    void SetScaleX(double Value) { FScaleX = Value; }
    void SetScaleY(double Value) { FScaleY = Value; }
    // The text of all three unit labels.
    void SetUnitText(std::string_view Text) { FUnitText = Text; }
    const std::string& GetUnitText() const { return FUnitText; }
    const TPoint& GetStartPoint() const { return FStartPoint; }
    // The typed point after OK; the point set before otherwise.
    const TPoint& GetEndPoint() const { return FEndPoint; }

    // The direction from Start to End in degrees, 0 to below 360, counted
    // against the clock with the Y axis pointing down.
    static double DirectionAngle(const TPoint& Start, const TPoint& End);

    // Fills the fields from the two points (on show).
    void FillFromPoints();

    TPage GetPage() const { return FPage; }
    void SetPage(TPage Page) { FPage = Page; }

    // The distance page: the expression texts, their value labels and the
    // two direction switches.
    const std::string& GetXText() const { return FXText; }
    const std::string& GetYText() const { return FYText; }
    void edtXVerifyChange(std::string_view Text);
    void edtYVerifyChange(std::string_view Text);
    const std::string& GetXLabel() const { return FXLabel; }
    const std::string& GetYLabel() const { return FYLabel; }
    // Letters are refused in the expression edits.
    static bool ExpressionKeyPress(char32_t Key);
    bool GetVerifyRight() const { return FVerifyRight; }
    void SetVerifyRight(bool Value) { FVerifyRight = Value; }
    bool GetVerifyDown() const { return FVerifyDown; }
    void SetVerifyDown(bool Value) { FVerifyDown = Value; }

    // The angle page: the length and the angle text.
    double GetLength() const { return FLength; }
    void SetLength(double Value) { FLength = Value; }
    const std::string& GetAngleText() const { return FAngleText; }
    void SetAngleText(std::string_view Text) { FAngleText = Text; }

    // "下次不再显示".
    bool GetDontAskAgain() const { return FDontAskAgain; }
    void SetDontAskAgain(bool Value) { FDontAskAgain = Value; }

    // The end point from the page shown; the drawing setting that asks for
    // typed end points follows the check box and is saved.
    void actOKExecute();
    // The end point from the page shown, nothing else.
    void ComputeEndPoint();

private:
    TPoint FStartPoint;
    TPoint FEndPoint;
    double FScaleX = 1.0;
    double FScaleY = 1.0;
    std::string FUnitText;
    TPage FPage = TPage::Distance;
    std::string FXText = "0";
    std::string FYText = "0";
    std::string FXLabel = "0";
    std::string FYLabel = "0";
    bool FVerifyRight = true;
    bool FVerifyDown = true;
    double FLength = 0;
    std::string FAngleText = "0.00";
    bool FDontAskAgain = false;
};

// Two decimals, as the angle field shows them.
std::string FormatAngle(double Degrees);

} // namespace kvld
