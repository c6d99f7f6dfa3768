#pragma once
// One line of a reinforcement list: a bar kind with its diameter, grade, count,
// length formula, weight, joint kind and bar figure number. The numeric values
// live as named parameters of the item's own steel parameter list, so that
// formulas can refer to them; the weight comes from the project's unit weights.
// Stored as "BaseSteel"; it can also be kept in a file of its own.
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/unCaSteelParam.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

enum TSteelOwner : int { soSystem = 0, soParamShape = 1, soOther = 2, soUser = 3 };
enum TSingleSteelType : int { sstLong = 0, sstHoop = 1 };

class TCaBaseSteel : public TCaBaseItemNotify, public ICaScript, public ICaCalculate, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaBaseSteel, TCaBaseItemNotify)

public:
    TCaBaseSteel();
    ~TCaBaseSteel() override;

    TObject* GetSelfObject() override { return this; }
    // Also makes the item the owner of its parameter list.
    void SetOwner(TObject* Owner) override;

    TCaSteelParamList& GetSteelParamList() { return FSteelParamList; }
    const TCaSteelParamList& GetSteelParamList() const { return FSteelParamList; }

    // ---- Values kept in the parameter list ----
    std::string GetSteelDiameter() const { return FSteelParamList.GetParamExpr("d"); }
    void SetSteelDiameter(std::string_view Value) { FSteelParamList.SetParam("d", Value); }
    std::string GetSteelFormula() const { return FSteelParamList.GetParamExpr("TotalLength"); }
    void SetSteelFormula(std::string_view Value) { FSteelParamList.SetParam("TotalLength", Value); }
    // The value of "TotalLength"; setting keeps the stored length only.
    double GetSteelLength() const { return FSteelParamList.GetParamValue("TotalLength"); }
    void SetSteelLength(double Value) { FStoredLength = Value; }
    // The result of "Radical": "0" when empty, a positive number with a
    // fraction raised to the next whole number, any other text as it is.
    std::string GetSteelRadical() const;
    void SetSteelRadical(std::string_view Value) { FSteelParamList.SetParam("Radical", Value); }
    std::string GetLValue() const { return FSteelParamList.GetParamResult("L"); }
    void SetLValue(std::string_view Value) { FSteelParamList.SetParam("L", Value); }
    double GetLwValue() const { return FSteelParamList.GetParamValue("Lw"); }
    void SetLwValue(double Value);
    std::string GetBSideFormula() const { return FBSideFormula.str(); }
    void SetBSideFormula(std::string_view Value);
    std::string GetHSideFormula() const { return FHSideFormula.str(); }
    void SetHSideFormula(std::string_view Value);
    // The unit weight of the diameter in the open project times the length; 0
    // without an open project.
    double GetSteelWeight() const;
    // Keeps the single-bar weight and sets "SingleWeight".
    void SetSteelWeight(double Value);
    // The count, read as a number and raised to a whole number, times the kept
    // single-bar weight; 0 for a count that is no number.
    double GetTotalSteelWeight() const;
    double GetParamResult() const { return 0; }

    // ---- Own fields ----
    std::string GetOrgCode() const { return FOrgCode.str(); }
    void SetOrgCode(std::string_view Value) { FOrgCode = Value; }
    TSteelOwner GetSteelOwner() const { return FSteelOwner; }
    void SetSteelOwner(TSteelOwner Value) { FSteelOwner = Value; }
    std::string GetSteelInfo() const { return FSteelInfo.str(); }
    void SetSteelInfo(std::string_view Value) { FSteelInfo = Value; }
    std::string GetSteelPicNum() const { return FSteelPicNum.str(); }
    void SetSteelPicNum(std::string_view Value) { FSteelPicNum = Value; }
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }
    std::string GetSteelFormulaDescribe() const { return FSteelFormulaDescribe.str(); }
    void SetSteelFormulaDescribe(std::string_view Value) { FSteelFormulaDescribe = Value; }
    TSingleSteelType GetSteelType() const { return FSteelType; }
    void SetSteelType(TSingleSteelType Value) { FSteelType = Value; }
    std::string GetSteelConnect() const { return FSteelConnect.str(); }
    void SetSteelConnect(std::string_view Value) { FSteelConnect = Value; }
    double GetSteelMin() const { return FSteelMin; }
    void SetSteelMin(double Value) { FSteelMin = Value; }
    double GetSteelMax() const { return FSteelMax; }
    void SetSteelMax(double Value) { FSteelMax = Value; }
    std::string GetSteelJoinType() const { return FSteelJoinType.str(); }
    void SetSteelJoinType(std::string_view Value) { FSteelJoinType = Value; }
    std::string GetSteelJoin() const { return FSteelJoin.str(); }
    void SetSteelJoin(std::string_view Value) { FSteelJoin = Value; }
    std::string GetSteelBelong() const { return FSteelBelong.str(); }
    void SetSteelBelong(std::string_view Value) { FSteelBelong = Value; }
    std::string GetSteelWaste() const { return FSteelWaste.str(); }
    void SetSteelWaste(std::string_view Value) { FSteelWaste = Value; }
    std::string GetSteelMaterialType() const { return FSteelMaterialType.str(); }
    void SetSteelMaterialType(std::string_view Value) { FSteelMaterialType = Value; }
    std::string GetNotes() const { return FNotes.str(); }
    void SetNotes(std::string_view Value) { FNotes = Value; }
    bool GetInCalc() const { return FInCalc; }
    TObject* GetParamListObj() const { return FParamListObj; }
    void SetParamListObj(TObject* Value) { FParamListObj = Value; }

    // The parameter of that code in any ASCII case; nullptr when none.
    TCaSteelParam* FindParamByCode(std::string_view Code) const { return FSteelParamList.FindParamByCode(Code); }

    // ---- Calculation ----
    bool GetIsCalculated() override { return FIsCalculated; }
    void SetIsCalculated(bool Value) override { FIsCalculated = Value; }
    // The parameter list's calculation, once.
    int Calculate() override;

    // ---- Scope of formulas ----
    // A calculated parameter of that code that is not being calculated.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // The owner's scope; nothing when the owner has none.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- File of its own ----
    // The GUID followed by "钢筋库.xml".
    std::string GetFileName() override;

    // The base item fields and the definition of the bar (not the kept length,
    // count, formula and weight, the side formulas, the connection and the
    // parameter list link).
    void Assign(TObject* Source) override;
    // Copies what Assign copies but the base fields and the parameters; then
    // whether both parameter lists hold the same codes with the same values.
    bool CopyAndCompareParams(TCaBaseSteel* Other);

    std::string GetElementName() override { return "BaseSteel"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element reads the attributes (a missing required one raises);
    // "SPList" is cleared and read; other children are skipped.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change leaves the item to be calculated and travels on.
    bool DispatchMessage(TMessage& Message) override;

private:
    void ReadSteelAttributes(const TCaSAXAttributes& Attributes);

    kvld::PageString FOrgCode;
    TCaSteelParamList FSteelParamList;
    TSteelOwner FSteelOwner = soSystem;
    kvld::PageString FSteelInfo;
    kvld::PageString FSteelPicNum;
    kvld::PageString FSteelLevel;
    double FStoredLength = 0;
    kvld::PageString FStoredRadical;
    kvld::PageString FStoredFormula;
    kvld::PageString FSteelFormulaDescribe;
    double FStoredWeight = 0;
    bool FIsCalculated = false;
    bool FInCalc = false;
    TObject* FParamListObj = nullptr;
    kvld::PageString FBSideFormula;
    kvld::PageString FHSideFormula;
    TSingleSteelType FSteelType = sstLong;
    kvld::PageString FSteelConnect;
    double FSteelMin = 1.0;
    double FSteelMax = 1.0;
    kvld::PageString FSteelJoinType{"直螺纹连接"};
    kvld::PageString FSteelJoin;
    kvld::PageString FSteelBelong{"直筋"};
    kvld::PageString FSteelWaste;
    kvld::PageString FSteelMaterialType;
    kvld::PageString FNotes;
};

// The steel item class of parameterized shapes.
class TCaParamShapeSteel : public TCaBaseSteel {
    KVLD_CLASS(TCaParamShapeSteel, TCaBaseSteel)

public:
    TCaParamShapeSteel() = default;

    // The row is the closed hoop around the whole section.
    bool GetOutSteel() const { return FOutSteel; }
    void SetOutSteel(bool Value) { FOutSteel = Value; }
    // The base item fields and the bar definition, owned by soParamShape; the
    // outer-hoop flag and side formulas of another parameterized-shape item.
    void Assign(TObject* Source) override;

    // <ShapeSteel NM CD OS BSF HSF SF SFD/>; NM, CD, OS, SF and SFD are
    // required when read.
    std::string GetElementName() override { return "ShapeSteel"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    bool FOutSteel = false;
};

// The steel item of a project component.
class TCaCompSteel : public TCaBaseSteel {
    KVLD_CLASS(TCaCompSteel, TCaBaseSteel)

public:
    TCaCompSteel() = default;
    // Filled from a parameterized-shape item and then owned by soParamShape;
    // nothing for another class.
    void CopyFromParamShapeSteel(TObject* Source);
    // Filled from any steel item and then owned by soOther.
    void CopyFromSteel(TObject* Source);
};
