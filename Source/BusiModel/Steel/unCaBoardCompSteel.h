#pragma once
// The bars of slab steel: each keeps its plan line and answers the variables of
// its length and node formulas ("板内净长", "左弯折长", "左锚固长" ...), taking
// thickness, cover, supports and anchorage from the drawn slab steel component
// that owns it. Owned by anything else, those answer as without owner.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <span>
#include <string>
#include <string_view>

class TCaBoardSteelComponent;
struct TBoardRelaCompRecord;

class TCaBaseBoardCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseBoardCompSteel, TCaBaseCompSteel)

public:
    TCaBaseBoardCompSteel();

    std::string GetLeftSupportNo() const { return FLeftSupportNo.str(); }
    void SetLeftSupportNo(std::string_view Value) { FLeftSupportNo = Value; }
    std::string GetRightSupportNo() const { return FRightSupportNo.str(); }
    void SetRightSupportNo(std::string_view Value) { FRightSupportNo = Value; }
    double GetSX() const { return FSX; }
    double GetSY() const { return FSY; }
    double GetEX() const { return FEX; }
    double GetEY() const { return FEY; }
    GPointF GetStartPoint() const { return {FSX, FSY}; }
    GPointF GetEndPoint() const { return {FEX, FEY}; }
    double GetAVG() const { return FAVG; }
    void SetAVG(double Value) { FAVG = Value; }

    // Stores the plan line with its start at the smaller X (equal X within
    // 1e-6: the smaller Y); negative and spanning bars keep the drawn order.
    virtual void SetSteelLine(double X1, double Y1, double X2, double Y2);
    // Rotates both ends about (CX, CY) by Angle (radians, counter-clockwise),
    // then moves them by (DX, DY).
    void MoveSteelLine(double CX, double CY, double Angle, double DX, double DY);

    // The end lies on the outline of a slab of the owner's floor.
    bool IsStartOnBoardEdge();
    bool IsEndOnBoardEdge();
    // The owner's record of LeftSupportNo (RightSupportNo) exists with a width.
    bool HasLeftSupport();
    bool HasRightSupport();

    std::string GetSteelTypeChs() const override { return "板筋"; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // The owner when it is a slab steel component; nullptr otherwise.
    TCaBoardSteelComponent* BoardOwner() const;
    // The owner's record numbered No; nullptr when none.
    const TBoardRelaCompRecord* FindRecord(std::string_view No) const;
    // The points at which cover is read; the plan line in the base.
    virtual GPointF CoverPoint(bool Start) const { return Start ? GetStartPoint() : GetEndPoint(); }
    // Stores the line exactly as given.
    void StoreSteelLine(double X1, double Y1, double X2, double Y2);

private:
    static std::span<const kvld::TAttribute<TCaBaseBoardCompSteel>> BoardAttributes();
    bool AnswerBoardVariable(std::string_view Name, double& Value);

    kvld::PageString FLeftSupportNo{"0"};
    kvld::PageString FRightSupportNo{"0"};
    double FSX = 0;
    double FSY = 0;
    double FEX = 0;
    double FEY = 0;
    double FAVG = 0;
};

class TCaBoardCompTopSteel : public TCaBaseBoardCompSteel {
    KVLD_CLASS(TCaBoardCompTopSteel, TCaBaseBoardCompSteel)

public:
    TCaBoardCompTopSteel();

    void SetLeftBendLength(double Value) { FLeftBendLength = Value; }
    void SetRightBendLength(double Value) { FRightBendLength = Value; }
    bool GetIFT() const { return FIFT; }
    void SetIFT(bool Value) { FIFT = Value; }

    // Forwards to the owner; false when the owner is no slab steel component.
    bool GetHostCover(double& Value, std::string& Units);
    // The owner's "钢筋锚固" as a number: 200 or less times the diameter; at
    // least 200; 200 without owner.
    using inherited::GetAnchorLength;
    double GetAnchorLength();

    // The length of the line inside the slab, to a whole millimetre.
    virtual double GetInnerLength();
    virtual double GetLeftBendLength();
    virtual double GetRightBendLength();
    virtual double GetLapValue() { return 0; }
    virtual double GetStartDistance() { return 0; }
    // The anchorage of the bar's support record (or raft parameter); false
    // when its text is empty or no number.
    virtual bool GetBoardAnchorLength(double& Value);
    // The owner's "左标注" ("右标注") read as a number; 0 when missing.
    virtual double GetLeftDim();
    virtual double GetRightDim();
    virtual double GetBarSupportWidth(bool IsLeft);

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    double StoredLeftBend() const { return FLeftBendLength; }
    double StoredRightBend() const { return FRightBendLength; }
    // The plan line's length, less the dimensions of a spanning raft bar and
    // plus those its owner's supports take; to a whole millimetre.
    double PlanInnerLength();
    // A length text: above 200 a length, else times the diameter; at least 200.
    bool AnchorFromText(std::string_view Text, double& Value) const;

private:
    static std::span<const kvld::TAttribute<TCaBoardCompTopSteel>> TopAttributes();
    bool AnswerTopVariable(std::string_view Name, double& Value, bool& Known);

    double FLeftBendLength = 0;
    double FRightBendLength = 0;
    bool FIFT = true;
};

class TCaBoardCompBottomSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompBottomSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompBottomSteel();
    // The stored bend only at a support or when the user changed the bend.
    double GetLeftBendLength() override;
    double GetRightBendLength() override;
};

class TCaBoardCompMiddleSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompMiddleSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompMiddleSteel();
};

class TCaBoardCompBearingSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompBearingSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompBearingSteel();
    // A negative bar keeps its drawn direction.
    void SetSteelLine(double X1, double Y1, double X2, double Y2) override { StoreSteelLine(X1, Y1, X2, Y2); }
    void GetDims(double& Left, double& Right);
    // 0: only the left dimension is above 0; 1: only the right; 2 otherwise.
    int GetDimSide();
};

// A bar added beside an opening of a slab ("洞口补强筋"), in the layer of the
// bars the opening cut; it takes no bend of its component's.
class TCaBoardCompOpeningSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompOpeningSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompOpeningSteel();
    // Laid with bottom bars; known while the calculation that laid it runs.
    bool IsBottomLayer() const { return FBottomLayer; }
    void SetBottomLayer(bool Value) { FBottomLayer = Value; }
    double GetLeftBendLength() override { return 0; }
    double GetRightBendLength() override { return 0; }

private:
    bool FBottomLayer = true;
};

class TCaSpanBoardCompSteel : public TCaBoardCompBearingSteel {
    KVLD_CLASS(TCaSpanBoardCompSteel, TCaBoardCompBearingSteel)

public:
    TCaSpanBoardCompSteel();
};

namespace kvld {
// P rotated about (CX, CY) by Angle (radians, counter-clockwise), then moved
// by (DX, DY).
GPointF RotateAndMove(GPointF P, double CX, double CY, double Angle, double DX, double DY);
// The line from (X1, Y1) to (X2, Y2) with its start at the smaller X (equal X
// within 1e-6: the smaller Y).
GLineSeg OrderedBarLine(double X1, double Y1, double X2, double Y2);
// The bar's seismic anchorage laE on its component's floor ("lae" of the bar);
// 0 while the bar cannot answer it.
double BarAnchorLengthE(TCaBaseCompSteel& Steel);
} // namespace kvld

// Turns the short names of a slab node formula into references ("ha", "d",
// "板厚", "保护层", "bhc", "lab", "La", "la", "h").
std::string TranslateBoardNodeFormula(std::string_view Text);

// The slab and raft bar classes under their kind words in the two factories.
void RegisterBoardCompSteelClasses();
void UnregisterBoardCompSteelClasses();
