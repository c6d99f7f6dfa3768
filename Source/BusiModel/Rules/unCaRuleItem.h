#pragma once
// One line of a component's bill or quota rule result list: which neighbour
// (IDPath, CompName, SubClass, Location) changes which quantity (ResultType) by
// how much (ParamExpr, a plain arithmetic expression over numbers, and its value
// DeductionResult in Units). Negative values deduct, positive values add.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kvld {
class IRuleLineComponent;
}

class TCaRuleItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaRuleItem, TCaPersistentBaseItem)

public:
    TCaRuleItem() = default;

    // clang-format off
    const std::string& GetIDPathText() const { return FIDPath; }
    void SetIDPathText(std::string_view Value) { FIDPath = Value; }
    const std::string& GetCompName() const { return FCompName; }
    void SetCompName(std::string_view Value) { FCompName = Value; }
    const std::string& GetSubClass() const { return FSubClass; }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    const std::string& GetLocation() const { return FLocation; }
    void SetLocation(std::string_view Value) { FLocation = Value; }
    const std::string& GetDeductionResult() const { return FDeductionResult; }
    void SetDeductionResult(std::string_view Value) { FDeductionResult = Value; }
    const std::string& GetResultType() const { return FResultType; }
    void SetResultType(std::string_view Value) { FResultType = Value; }
    const std::string& GetUnits() const { return FUnits; }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    bool GetIsSelected() const { return FIsSelected; }
    void SetIsSelected(bool Value) { FIsSelected = Value; }
    const std::string& GetNotes() const { return FNotes; }
    void SetNotes(std::string_view Value) { FNotes = Value; }
    bool GetIsCustom() const { return FIsCustom; }
    void SetIsCustom(bool Value) { FIsCustom = Value; }
    bool GetInCalc() const { return FInCalc; }
    bool GetIsOther() const { return FIsOther; }
    void SetIsOther(bool Value) { FIsOther = Value; }
    const std::string& GetDCIDPath() const { return FDCIDPath; }
    void SetDCIDPath(std::string_view Value) { FDCIDPath = Value; }
    // The expression's text and its value as the last calculation left it.
    const std::string& GetParamExpr() const { return FExpr; }
    const std::string& GetExprValue() const { return FExprValue; }
    // clang-format on

    // Nothing when the text equals the current one (with case). Otherwise the
    // text becomes the expression, it is calculated, and DeductionResult takes
    // its value ("错误" after an error).
    void SetParamExpr(std::string_view Text);
    // Evaluates the expression (0 at once when calculated). The result code of
    // the evaluator: ErrorCode 1 when it fails or meets a name, 2 when the value
    // is not finite; ErrorPlace "ParamExpr" and the value "错误" then.
    // DeductionResult is left at "0".
    int Calculate();
    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    std::uint8_t GetErrorCode() const { return FErrorCode; }
    const std::string& GetErrorPlace() const { return FErrorPlace; }

    // From another rule item only: every stored field and the expression.
    void Assign(TObject* Source) override;

    // "<RuleItem" with the stored attributes, ">" and "</RuleItem>".
    int SaveToStream(kvld::TStream* Stream) override;
    // Reads the attributes of its element; missing ones take their defaults.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    // The shortest decimal text of X rounded to 8 decimals.
    static std::string FormatRuleNumber(double X);

    // The line of an opening placed in a wall (both offering
    // kvld::IRuleLineComponent): formwork under "定额模板", else its volume. 0,
    // or 1 when a parameter it needs cannot be calculated (DeductionResult "0").
    virtual int CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType);
    // The opening's own entity line; nothing here.
    virtual int CalcEntityLine(TObject*, TObject*, std::string_view) { return 0; }
    // The line of a hole of a slab (area A in mm², perimeter P in mm, 0 for the
    // area line): formwork lines under "定额模板" (and "清单模板" of the 2013
    // bills) and "定额超高模板", else the hole's volume. 0, or 1 when the
    // slab's "面积" cannot be calculated.
    int FillSlabHoleLine(TObject* Slab, std::string_view ResultType, double P, double A);
    // The host's quantity at the position of Other: area A (mm²) by height H
    // (mm), walls by their thickness of the result type.
    int FillPositionQtyLine(TObject* Host, TObject* Other, std::string_view ResultType, double A, double H);
    // The ring beam's "清单实体" deducted (2 decimals).
    int FillRingBeamLine(TObject* RingBeam, std::string_view ResultType);
    // Formwork of length L by height H (mm) where Other meets the host, added
    // or deducted; under "定额超高模板" only the part above the extra-high start.
    int FillFormworkLine(TObject* Host, TObject* Other, bool AddFlag, std::string_view ResultType, double L,
                         double H);
    // Scaffolding of length L (mm) by the host's height, added or deducted,
    // when the height exceeds the scaffolding start; 1 when the host lacks
    // either height.
    int FillScaffoldLine(TObject* Host, TObject* Other, bool AddFlag, std::string_view ResultType, double L);
    // The dig of Other in the host: under "定额模板" (pillars only) the
    // formwork along the part A of the cut's perimeter (mm) that lies on the
    // host's outline (C its outline length, D the perimeter left), else the cut
    // area B (mm², walls by their thickness), each by the dig height H (mm).
    int FillDigLine(TObject* Host, TObject* Other, std::string_view ResultType, double A, double B, double C,
                    double D, double H);
    // Adds back a hole of area X (mm², at most 0.3 m²) that the slab's volume
    // keeps, by its "板厚".
    int FillBoardDigLine(TObject* Slab, TObject* Other, std::string_view ResultType, double X);
    // What a component of a brick or infill wall's section list takes off
    // the wall: a shaped construct pillar or a coping by its overlap with the
    // wall, an opening by its area through the wall, anything else by its
    // volume (within the wall's thickness); a "砖墙" splits the share above
    // and below its floor.
    int FillBrickWallLine(TObject* Wall, TObject* Other, std::string_view ResultType);
    // The coping's volume over a "砼墙", by the share of its height within the wall's.
    int FillCopingLine(TObject* Wall, TObject* Coping, std::string_view ResultType);
    // The dig of a foundation beam where a pillar stands in it: the overlap
    // by the beam's "开挖深度", added.
    int FillFoundationBeamDigLine(TObject* Beam, TObject* Pillar, std::string_view ResultType);
    // The project's rounding position of volumes ("ParamValue" in "m3") for
    // the parameter; -2 without a project.
    static int GetVolumeDigits(TObject* Param);

protected:
    // The identity of the line from a component.
    void TakeIdentity(kvld::IRuleLineComponent& Component, std::string_view ResultType);
    // Expr (wrapped as "-(" … ")" unless AddFlag) becomes DeductionResult and
    // the expression.
    void SetSignedExpr(std::string Expr, bool AddFlag);
    // Both components offer the view; the line takes the opening's identity.
    bool BeginOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType,
                          kvld::IRuleLineComponent*& WallView, kvld::IRuleLineComponent*& OpeningView);
    // The three kinds of opening line; each answers 0 or 1 as CalcOpeningLine.
    int FormworkLine(kvld::IRuleLineComponent& Opening);
    int VolumeLine(kvld::IRuleLineComponent& Opening);
    int WallThicknessLine(kvld::IRuleLineComponent& Wall, kvld::IRuleLineComponent& Opening,
                          std::string_view ThicknessName);
    // The opening's parameter Name deducted (4 decimals) as the entity line,
    // under the result type Wanted only.
    int EntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType, std::string_view Wanted,
                   std::string_view Name);
    // Value rounded to the volume digits of the parameter, in "m3".
    void SetVolumeExpr(double Value, TObject* DigitsParam);

private:
    bool FCalculated = false;
    bool FInCalc = false;
    std::string FIDPath;
    std::string FCompName;
    std::string FSubClass;
    std::string FLocation;
    std::string FDeductionResult = "0";
    std::string FExpr = "0";
    std::string FExprValue = "0";
    std::string FResultType;
    std::string FUnits = "m3";
    bool FIsSelected = true;
    std::string FNotes;
    bool FIsCustom = false;
    std::uint8_t FErrorCode = 0;
    std::string FErrorPlace;
    bool FIsOther = false;
    std::string FDCIDPath;
};

// The line of the bill lists: formwork only under the 2013 bills, the wall
// thickness line for openings in walls.
class TCaQDRuleItem : public TCaRuleItem {
    KVLD_CLASS(TCaQDRuleItem, TCaRuleItem)

public:
    int CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType) override;
    // Under "清单实体": the opening's "体积" deducted.
    int CalcEntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType) override;
};

// The line of the quota lists: formwork, or the wall thickness line for
// openings in walls; no line otherwise.
class TCaDERuleItem : public TCaRuleItem {
    KVLD_CLASS(TCaDERuleItem, TCaRuleItem)

public:
    int CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType) override;
    // Under "定额实体": the opening's "定额实体" deducted.
    int CalcEntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType) override;
};

namespace kvld {

// Evaluates a line's arithmetic expression with a host that answers no name:
// the evaluator's code (0 for success), the value, and whether a name was met.
// A division by zero is no failure of the evaluation: it answers 0 with an
// infinite value, which the line tells apart (ErrorCode 2).
using TRuleLineEvaluator = std::function<int(std::string_view Expr, double& Value, bool& UnknownField)>;
// The expression evaluator lies above the rules: it installs itself here at
// start-up. Without one every line fails to evaluate (ErrorCode 1).
void SetRuleLineEvaluator(TRuleLineEvaluator Evaluator);

} // namespace kvld
