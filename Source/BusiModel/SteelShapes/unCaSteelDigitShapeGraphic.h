#pragma once
// The graphic of a steel symbol drawn on a sheet for bars placed at a beam: it
// names the bar's category, sub-class and steel kind, carries the number of the
// span it sits in, keeps its own colour and visibility, and is drawn and hit as
// line segments between the shape's points. Its kinds say which points the
// segments join.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TCaExtendShapeData;

class TCaSteelDigitShapeGraphic : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaSteelDigitShapeGraphic, TCaDigitizerShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    // Point index pairs joined by one drawn line.
    using TSegments = std::vector<std::pair<int, int>>;

    explicit TCaSteelDigitShapeGraphic(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    std::string GetCategory() const { return FCategory.str(); }
    std::string GetSubClass() const { return FSubClass.str(); }
    std::string GetSteelKind() const { return FSteelKind.str(); }
    std::string GetSpanText() const { return FSpanText.str(); }
    void SetSpanText(std::string_view Value) { FSpanText = Value; }

    // The symbol's own colour, not its component's.
    kvld::TColor32 GetColor() override { return TCaShapeGraphic::GetColor(); }
    bool GetVisible() override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }
    std::string GetDigitizerName() override { return GetSteelKind(); }

    // 1 on a point of a selected symbol, 3 within 12 / Scale of a segment, else 0.
    int HitTest(double X, double Y, double Scale) override;
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) == 1; }
    std::uint8_t HitTestEdge(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) == 3; }
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override
    {
        DrawOnBitmap(Bitmap, Plain, View);
    }
    // The segments in the symbol's colour with the drawing settings' line width
    // and line transparency; a selected symbol draws them again in the
    // selection style. Nothing while invisible.
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;

    // The extended data a new symbol of this kind gets; the plain kind here.
    virtual std::unique_ptr<TCaExtendShapeData> CreateExtendData();
    // Which points the drawn lines join.
    virtual TSegments GetSegments() = 0;

protected:
    void SetSteelKind(std::string_view Category, std::string_view SubClass, std::string_view SteelKind);

private:
    kvld::PageString FCategory;
    kvld::PageString FSubClass;
    kvld::PageString FSteelKind;
    kvld::PageString FSpanText;
    bool FVisible = true;
};

// The graphic of a sheet steel shape whose kind is not known yet: it draws
// and hits nothing.
class TCaSteelShapeNone : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TCaSteelShapeNone, TCaSteelDigitShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TCaSteelShapeNone(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data) {}
    const kvld::TShapeGraphicClass* GetGraphicClass() const override;
    TSegments GetSegments() override { return {}; }
};

namespace kvld {
// Point pairs 0-1, 1-2, ... of Count points.
TCaSteelDigitShapeGraphic::TSegments PolylineSegments(int Count);
// Point pairs 0-1, 2-3, ... of Count points; an odd last point joins nothing.
TCaSteelDigitShapeGraphic::TSegments StrokeSegments(int Count);
} // namespace kvld

// The steel symbol graphics keyed by the host component's kind and the steel
// type: a class is kept under category + steel type and under sub-class +
// steel type (plain concatenation), so either finds it.
class TCaSteelShapeGraphicFactory {
public:
    // Nothing without a steel type; replaces what the keys held.
    void Register(const kvld::TShapeGraphicClass* Class, std::string_view Category, std::string_view SubClass,
                  std::string_view SteelType);
    void Unregister(std::string_view Category, std::string_view SubClass, std::string_view SteelType);
    // nullptr when nothing is registered under the key.
    const kvld::TShapeGraphicClass* FindClass(std::string_view Key) const;
    // The class a stored symbol names: none without a steel type; else the
    // one under category + steel type, replaced by one under sub-class +
    // steel type; nullptr when neither key is registered.
    const kvld::TShapeGraphicClass* FindForSymbol(std::string_view Category, std::string_view SubClass,
                                                  std::string_view SteelType) const;
    // A new graphic of the class under category + steel type, else under
    // sub-class + steel type, over Data; nullptr when neither is registered.
    TCaShapeGraphic* CreateGraphic(TCaShapeData* Data, std::string_view Category, std::string_view SubClass,
                                   std::string_view SteelType) const;
    static std::string NormalizeName(std::string_view Text);

private:
    std::unordered_map<std::string, const kvld::TShapeGraphicClass*> FClasses;
};

// The registry of the current application context.
TCaSteelShapeGraphicFactory& GetSteelShapeGraphicFactory();
