#pragma once
// The dimension lines that a section editor shows along the sides of a shape and
// of its extend areas: a line with ticks and slashes at both ends and its length
// as a text, which the user may retype to change the side.
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCaCustomParamPoint;

// Kinds: 0 vertical, text on the left; 1 vertical, text on the right;
// 2 horizontal, text below; 3 horizontal, text above; 4 oblique, text on the left
// of P1 -> P2.
class TCaCustomLabelLine : public TObject, public ICaOwner {
    KVLD_CLASS(TCaCustomLabelLine, TObject)

public:
    TCaCustomLabelLine() = default;

    TCaCustomParamPoint* GetStartPoint() const { return FStartPoint; }
    void SetStartPoint(TCaCustomParamPoint* Value) { FStartPoint = Value; }
    TCaCustomParamPoint* GetEndPoint() const { return FEndPoint; }
    void SetEndPoint(TCaCustomParamPoint* Value) { FEndPoint = Value; }
    GPointF GetP1() const { return FP1; }
    GPointF GetP2() const { return FP2; }
    void SetP1(GPointF Value) { FP1 = Value; }
    void SetP2(GPointF Value) { FP2 = Value; }
    std::uint8_t GetKind() const { return FKind; }
    void SetKind(std::uint8_t Value) { FKind = Value; }
    void SetOwner(TObject* Owner) override { FOwner = Owner; }
    TObject* GetOwner() const override { return FOwner; }

    // Ticks, slashes and the line in green, the length text in white.
    void Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const;
    // False for a kind outside 0..4.
    bool GetTextPosition(double& X, double& Y) const;
    double GetLength() const;
    // Moves P2 by the change (rounded to two decimals) across the line's kind
    // and the outline vertex of EndPoint with it, through the first owner up
    // the chain that edits a custom outline.
    void SetLength(double Value);
    // Whether (X, Y) lies in the rectangle of the length text (14 units a
    // character, 26 high); Text X and Y get the text position.
    bool HitTest(double X, double Y, double& TextX, double& TextY) const;

    // The length as drawn ("0.": whole number) and as hit-tested ("0.00" with a
    // fractional part, else the plain number).
    std::string GetLengthText() const;
    std::string GetHitText() const;

private:
    // The unit left normal of P1 -> P2.
    GPointF LeftNormal() const;

    TCaCustomParamPoint* FEndPoint = nullptr;
    GPointF FP1{0, 0};
    TCaCustomParamPoint* FStartPoint = nullptr;
    GPointF FP2{0, 0};
    std::uint8_t FKind = 0;
    TObject* FOwner = nullptr;
};

// Owns its lines; its owner is the shape or extend area that made it.
class TCaCustomLabelLineList : public TObject, public ICaOwner {
    KVLD_CLASS(TCaCustomLabelLineList, TObject)

public:
    TCaCustomLabelLineList() = default;
    ~TCaCustomLabelLineList() override;

    void SetOwnerItem(TObject* Item) { FOwnerItem = Item; }
    void SetOwner(TObject* Owner) override { FOwnerItem = Owner; }
    TObject* GetOwner() const override { return FOwnerItem; }

    TCaCustomLabelLine* AddLabelLine(TCaCustomParamPoint* StartPoint, TCaCustomParamPoint* EndPoint,
                                     std::uint8_t Kind, double X1, double Y1, double X2, double Y2);
    int Count() const { return static_cast<int>(FLines.size()); }
    // nullptr outside 0..Count-1.
    TCaCustomLabelLine* GetLine(int Index) const;
    void Clear() { FLines.clear(); }
    void DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const;
    // The first line whose text is hit, else nullptr.
    TCaCustomLabelLine* FindLabelAt(double X, double Y, double& TextX, double& TextY) const;

private:
    std::vector<std::unique_ptr<TCaCustomLabelLine>> FLines;
    TObject* FOwnerItem = nullptr;
};
