#pragma once
// One calculated bar kind of one component (for example the top through bars of
// one span of a girder): grade, diameter, count, length formula, length, weight,
// joints and anchorage, and the number of the bar figure that shows its shape.
// It lives in the component's steel item list, under the steel data and the
// steel container of the component, and finds its component by walking up. It
// owns the drawn shapes of the bar in the component's section and builds them
// once, on demand. The steel summaries read it through ICaSteelSummaryItem.
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/kvldSharedText.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelIntf.h"
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "BusiModel/Steel/unCaSteelPosition.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaBaseSingleSteelList;
class TCaSteelSummary;

class TCaBaseCompSteel : public TCaBaseItemNotify,
                         public ICaCompSteelItem,
                         public ICaScript,
                         public ICaExprTransHandler,
                         public ICaSteelSummaryItem,
                         public ICaRuleMatchSteel {
    KVLD_CLASS(TCaBaseCompSteel, TCaBaseItemNotify)

public:
    TCaBaseCompSteel();
    ~TCaBaseCompSteel() override;

    TObject* GetSelfObject() override { return this; }

    TCaCompSteelSectionShapeList& GetSectionShapeList() { return FSectionShapeList; }
    const TCaCompSteelSectionShapeList& GetSectionShapeList() const { return FSectionShapeList; }
    // The bar's point in the component section; read with the bar, written by
    // the bar kinds that place their bars (pillar long bars).
    TCaSteelPosition& GetSteelPosition() { return FSteelPosition; }
    const TCaSteelPosition& GetSteelPosition() const { return FSteelPosition; }

    // ---- Stored properties ----
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    std::string GetCompCategory() const { return FCompCategory.str(); }
    void SetCompCategory(std::string_view Value) { FCompCategory = Value; }
    std::string GetSummaryIDPath() const override { return FSummaryIDPath.str(); }
    void SetSummaryIDPath(std::string_view Value) override;
    std::int32_t GetSteelIndex() const { return FSteelIndex; }
    void SetSteelIndex(std::int32_t Value) { FSteelIndex = Value; }
    std::string GetSteelSidePositon() const { return FSteelSidePositon.str(); }
    void SetSteelSidePositon(std::string_view Value) { FSteelSidePositon = Value; }
    TSteelOwner GetSteelOwner() const { return FSteelOwner; }
    void SetSteelOwner(TSteelOwner Value) { FSteelOwner = Value; }
    std::string GetSteelSerialNo() const { return FSteelSerialNo.str(); }
    void SetSteelSerialNo(std::string_view Value) { FSteelSerialNo = Value; }
    std::string GetSteelDiameter() const override { return FSteelDiameter.str(); }
    void SetSteelDiameter(std::string_view Value) { FSteelDiameter = Value; }
    std::string GetSteelLevel() const override { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }
    std::string GetSteelPicNum() const { return FSteelPicNum.str(); }
    void SetSteelPicNum(std::string_view Value) override { FSteelPicNum = Value; }
    std::string GetLeftPicNo() const override { return FLeftPicNo.str(); }
    void SetLeftPicNo(std::string_view Value) { FLeftPicNo = Value; }
    std::string GetRightPicNo() const override { return FRightPicNo.str(); }
    void SetRightPicNo(std::string_view Value) { FRightPicNo = Value; }
    std::string GetSteelFormula() const { return FSteelFormula.str(); }
    void SetSteelFormula(std::string_view Value) { FSteelFormula = Value; }
    std::string GetSteelMathFormula() const { return FSteelMathFormula.str(); }
    void SetSteelMathFormula(std::string_view Value) { FSteelMathFormula = Value; }
    // The numeric formula of a user bar is its math formula; calculated bars
    // keep a text of their own.
    std::string GetMathExprWithoutNote() const;
    void SetMathExprWithoutNote(std::string_view Value) { FMathExprWithoutNote = Value; }
    std::string GetSteelFormulaDescribe() const { return FSteelFormulaDescribe.str(); }
    void SetSteelFormulaDescribe(std::string_view Value) { FSteelFormulaDescribe = Value; }
    // Length and weight are rounded by the project's precision for "ParamValue"
    // in their unit, when set and when read.
    double GetSteelLength() const override;
    void SetSteelLength(double Value);
    std::string GetSteelLengthUnit() const override { return FSteelLengthUnit.str(); }
    void SetSteelLengthUnit(std::string_view Value) { FSteelLengthUnit = Value; }
    std::int32_t GetSteelJoinCount() const { return FSteelJoinCount; }
    void SetSteelJoinCount(std::int32_t Value) { FSteelJoinCount = Value; }
    std::int32_t GetSteelAnchorCount() const { return FSteelAnchorCount; }
    void SetSteelAnchorCount(std::int32_t Value) { FSteelAnchorCount = Value; }
    double GetSteelProportion() const { return FSteelProportion; }
    void SetSteelProportion(double Value) { FSteelProportion = Value; }
    double GetSteelWeight() const override;
    void SetSteelWeight(double Value);
    std::string GetSteelWeightUnit() const override { return FSteelWeightUnit.str(); }
    void SetSteelWeightUnit(std::string_view Value) { FSteelWeightUnit = Value; }
    std::string GetSteelRadical() const override { return FSteelRadical.str(); }
    void SetSteelRadical(std::string_view Value) override { FSteelRadical = Value; }
    std::string GetSteelJoinType() const { return FSteelJoinType.str(); }
    void SetSteelJoinType(std::string_view Value) { FSteelJoinType = Value; }
    std::string GetSteelAnchorType() const { return FSteelAnchorType.str(); }
    void SetSteelAnchorType(std::string_view Value) { FSteelAnchorType = Value; }
    std::string GetSteelJoin() const { return FSteelJoin.str(); }
    void SetSteelJoin(std::string_view Value) { FSteelJoin = Value; }
    TSingleSteelType GetSteelType() const { return FSteelType; }
    void SetSteelType(TSingleSteelType Value) { FSteelType = Value; }
    // The bar kind word ("面筋", "箍筋", "角筋", ...); set by the bar classes.
    std::string GetCompSteelType() const { return FCompSteelType.str(); }
    std::string GetSteelBelong() const { return FSteelBelong.str(); }
    void SetSteelBelong(std::string_view Value) { FSteelBelong = Value; }
    std::string GetSteelMaterialType() const { return FSteelMaterialType.str(); }
    void SetSteelMaterialType(std::string_view Value) { FSteelMaterialType = Value; }
    bool GetGened() const { return FGened; }
    void SetGened(bool Value) { FGened = Value; }

    // ---- Computed properties ----
    // The display name of the bar kind, by which the rule lists serve it; the
    // bar classes name theirs.
    std::string GetSteelTypeChs() const override { return {}; }
    // The floor number of the owning component's floor; empty without one.
    std::string GetFloorNumStr() const;
    // The floor type of the owning component; empty without one.
    std::string GetFloorType() const;
    bool GetIsSlant() const override { return false; }
    // The owning component's category contains "桩".
    bool GetIsPegSteel() const override;
    // How many identical floors the owning component counts for; 1 without one.
    int GetComponentFloorNum() override;

    // ---- Display ----
    // Code alone for a user bar, else Code followed by SteelIndex.
    std::string GetDispCode() const override;
    // The grade's name followed by the diameter in brackets: "HRB400(C)(20)".
    std::string GetTypeAndDiameterText() const;
    // "<n>跨" with the cantilever names of the component's span supports.
    std::string GetSpanName(std::string_view SpanNo) const;
    virtual std::string GetHoopSteelNo() const { return {}; }
    // True for bars created by the notation analysis.
    virtual bool GetNotationFlag() const { return false; }

    // ---- Owner chain ----
    // The component above the steel item list, its data and its container.
    TCaBaseComponent* GetComponent() const;
    // The steel item list that holds the bar.
    TCaBaseSingleSteelList* GetOwnerList() const;

    // ---- Steel summary ----
    // The summary line of SummaryIDPath, looked up through the project.
    TCaSteelSummary* GetSummary();
    // Leaves the summary line it was added to and forgets its path.
    void RemoveFromSummary();

    // ---- Section shapes ----
    virtual bool GetShapesBuilt() const { return FSectionShapesBuilt; }
    virtual void SetShapesBuilt(bool Value) { FSectionShapesBuilt = Value; }
    // Builds the shapes not built yet, the first time only.
    virtual void BuildSectionShapes();
    bool GetSectionShapesBuilt() const { return GetShapesBuilt(); }

    // ---- Variables of the length formulas ----
    // Names are compared without case; an unknown name goes to GetSideVariable.
    virtual bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit);
    virtual bool GetVariableValueText(std::string_view Name, std::string& Text);
    // Kind 3 asks for the display text; other kinds answer the name itself.
    virtual std::string GetVariableText(std::string_view Name, std::uint8_t Kind);
    // "单筋" and "本层单筋" are the bar, "下层单筋" and "上层单筋" the matching
    // bars below and above; other scopes go to the owner.
    virtual ICaScript* GetScopeIntf(std::string_view Name);
    // The difference of the bar's corner ("角筋") or side to the same corner
    // or side of the other component's drawn section; 0 when either has no
    // drawn shape or the other's outline has 3 vertices or fewer.
    double GetSectionDelta(TCaBaseComponent* Other);
    // The vertex indices of the other section's edge at the bar's corner that
    // lies farther from it; false when a shape or the corner is missing.
    bool GetFartherCornerEdge(TCaBaseComponent* Other, int& First, int& Second);
    // A name with "左LA" or "右LA" read for that side; false for others.
    bool GetSideVariable(std::string_view Name, double& Value);
    // The diameter of the bars on a side (-1 left, +1 right); the own in the base.
    virtual std::string GetSideDiameter(int) const { return GetSteelDiameter(); }
    // The lap of the joint kind ("搭接长度"): 10 d for "单面焊", 5 d for
    // "双面焊"; else from the anchorage and the joint stagger factor by
    // GetLapMethod, at least 300 (0 without a project or a component).
    virtual double GetJointLapLength(std::string_view Diameter);

    // ---- Anchorage and lap (unCaBaseCompSteelAnchorage.cpp) ----
    // All 0 without a project at the root. la and laE come from the project's
    // anchorage coefficients of the bar's kind on the floor, lab and labE from
    // its basic anchorage table. Unless Raw, la is at least 200 and laE at
    // least 230, 210 or 200 by the component's seismic grade.
    virtual double GetAnchorLength(std::string_view FloorNo, bool Raw);
    double GetBasicAnchorLength(std::string_view FloorNo);
    double GetAnchorLengthE(std::string_view FloorNo, bool Raw);
    double GetBasicAnchorLengthE(std::string_view FloorNo);
    // lle: by GetLapMethodSetting, from the anchorage coefficient; at least
    // 300 (0 without a project or a component).
    double GetLapLength(std::string_view Diameter);

    // ---- Calculation settings ----
    // The project's steel calculation setting of the code, asked through the
    // rule mediator; empty when there is none.
    virtual std::string GetCalcSetting(std::string_view Code);
    // How the lap of the length formulas (lle) is found: the setting
    // "墙身钢筋搭接长度" in the base.
    virtual std::string GetLapMethodSetting() { return GetCalcSetting("墙身钢筋搭接长度"); }
    // How the lap of the joint kind is found.
    virtual std::string GetLapMethod() { return "按搭接错开百分率计算"; }
    // The lap factor of the joint stagger percentage the project's settings
    // give the owning component's kind: 1.2 for "≤25%", 1.4 for "50%", 1.6 for
    // "100%", 0 for any other value, no setting or no owning component.
    // ForJointLap reads the rows as the joint lap does (a construction pillar
    // of any calculation type, openings with the walls).
    double GetStaggerFactor(bool ForJointLap);
    // The bend formula of the project's settings for this bar: the option of
    // the dowel bend setting of the component's kind for the case of the
    // foundation's height against the anchorage; for construction pillars the
    // embedded-part bend setting. Empty when no setting gives one.
    virtual std::string GetBendLengthText();
    // The bend formula with d, laE and labE of the bar itself, evaluated; 0 on
    // an error.
    virtual double GetBendLength();
    // The formula evaluated with the bar as its scope: 0 and the value, 1 for
    // a formula error or an unknown name, 2 for a value that is no finite
    // number; Value is "出错" on 1 and 2.
    int Evaluate(std::string_view Formula, kvld::TVariant& Value);
    double GetStaggerCutLength() const { return 0; }
    virtual TCaBaseCompSteel* FindSameSteel(TObject*) { return nullptr; }
    // The matching bar of the supporting component below (a pillar, end or
    // hidden pillar, beam, slab, concrete wall or foundation), and of the
    // first component above; nullptr when there is none.
    TCaBaseCompSteel* GetLowerFloorSteel();
    TCaBaseCompSteel* GetUpperFloorSteel();

    // ICaScript
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return GetScopeIntf(Name); }

    // ICaExprTransHandler
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- Model item ----
    void SetOwner(TObject* Owner) override;
    // Leaves the steel summary too; the drawn shapes go along.
    void BeforeRemove(TObject* Sender) override;
    // The base item copy and the properties that describe the bar; category,
    // sub-class, bar kind, summary path, units, flags and shapes stay.
    void Assign(TObject* Source) override;

    // ---- Element "CompSteel" ----
    std::string GetElementName() override { return ElementNameOr("CompSteel"); }
    std::string GetXmlAttributes() override;
    int SaveToStream(kvld::TStream* Stream) override;
    // Required attributes raise when missing; optional ones take their defaults.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "SSLIST" empties the section shape list, which then reads the element;
    // "SteelPosition" is read by the steel position.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change leaves the shapes to be built again; upward ones travel on.
    bool DispatchMessage(TMessage& Message) override;
    // For the bar classes, which name their kind.
    void SetCompSteelType(std::string_view Value) { FCompSteelType = Value; }
    // The diameter read as a number; 0 for a text that is no number.
    double DiameterValue(std::string_view Diameter) const;
    // A bend formula with d, laE and labE of the bar itself, evaluated; 0 on
    // an error or for an empty text.
    double EvaluateBendFormula(std::string_view Formula);
    // The owning component answers seismic (a grade other than "非抗震").
    bool ComponentIsSeismic() const;

private:
    static std::span<const kvld::TAttribute<TCaBaseCompSteel>> Attributes();
    double Rounded(double Value, std::string_view Unit) const;
    bool AnswerVariable(std::string_view Name, double& Value, bool& Known);
    bool NeighbourDelta(bool Above, double& Value);
    // Ceil(Factor x Anchor / d) x Diameter as an exact decimal product, at
    // least 300.
    double AnchoredLap(double Factor, double Anchor, double D, double Diameter) const;
    // The kind the anchorage coefficient is asked for: wall-bound kinds as
    // walls, roof frame beams as frame beams, foundations as "基础" but for
    // foundation beams; the component's concrete grade, "C30" without one.
    void AnchorKind(std::string& Category, std::string& SubClass, std::string& Concrete) const;
    // la or laE as the project's table gives it, without floors.
    double KindAnchorLength(std::string_view FloorNo, bool Seismic);

    TCaCompSteelSectionShapeList FSectionShapeList;
    TCaSteelPosition FSteelPosition;
    // The texts of a few values each (kinds, grade, diameter, units, figure
    // numbers) are shared among the bars: a building has hundreds of
    // thousands of bars and a handful of distinct values per field. The
    // constructor gives the units, radical, joint, anchorage and material
    // their first values.
    kvld::TSharedText FCompSubClass;
    kvld::TSharedText FCompCategory;
    kvld::PageString FSummaryIDPath;
    std::int32_t FSteelIndex = 0;
    kvld::TSharedText FSteelSidePositon;
    TSteelOwner FSteelOwner = soSystem;
    kvld::PageString FSteelSerialNo;
    kvld::TSharedText FSteelDiameter;
    kvld::TSharedText FSteelLevel;
    kvld::TSharedText FSteelPicNum;
    kvld::TSharedText FLeftPicNo;
    kvld::TSharedText FRightPicNo;
    kvld::PageString FSteelFormula;
    kvld::PageString FSteelMathFormula;
    kvld::PageString FMathExprWithoutNote;
    kvld::PageString FSteelFormulaDescribe;
    double FSteelLength = 0;
    kvld::TSharedText FSteelLengthUnit;
    std::int32_t FSteelJoinCount = 0;
    std::int32_t FSteelAnchorCount = 0;
    double FSteelProportion = 0;
    double FSteelWeight = 0;
    kvld::TSharedText FSteelWeightUnit;
    kvld::TSharedText FSteelRadical;
    kvld::TSharedText FSteelJoinType;
    kvld::TSharedText FSteelAnchorType;
    kvld::TSharedText FSteelJoin;
    TSingleSteelType FSteelType = sstLong;
    kvld::TSharedText FCompSteelType;
    kvld::TSharedText FSteelBelong;
    kvld::TSharedText FSteelMaterialType;
    bool FGened = false;
    bool FSectionShapesBuilt = false;
    bool FBuilding = false;
    int FSide = 0;
};

// The display name of a grade letter ("C" gives "HRB400(C)"); empty for others.
std::string SteelGradeDisplayName(std::string_view Level);
