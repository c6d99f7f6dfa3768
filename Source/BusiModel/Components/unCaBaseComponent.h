#pragma once
// The root of every component class: its owned, ordered sub-components, the
// paths by which formulas name components, the calculation protocol (its
// parameters, then every sub-component not yet calculated), its digitizer type
// and quantity texts, and the neutral answers of the quantity, floor and summary
// questions that the project component answers.
//
// The parameter list lives in a layer above this one, so the base reads its
// parameters through the protected Param* questions, which answer through the
// list's access interface (GetParamAccess) of a component that holds a list.
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaComponentImageIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaCompParamList;
class TCaDERuleResultList;
class TCaQDRuleResultList;
class TCaResvLenQDRuleList;
class TCaResvLenRuleList;

class TCaBaseComponent : public TCaBaseItemNotify, public ICaScript, public ICaCalculate {
    KVLD_CLASS(TCaBaseComponent, TCaBaseItemNotify)

public:
    // Makes its pictures by their class name (registered at start-up).
    TCaBaseComponent();
    ~TCaBaseComponent() override;

    TObject* GetSelfObject() override { return this; }

    // What the base asks of one of the component's parameters; a component
    // without a parameter list has none.
    using TParamState = TCaCompParamState;

    // A component accepts insertion from any sender.
    void BeforeInsert(TObject* Sender, int Index) override;
    // The item base's, then the parameter list is owned by the component again.
    void SetOwner(TObject* Owner) override;
    // Same code and name, equal parameter lists and pairwise equal children.
    bool Equals(TObject* Other) override;
    // The same with the item base's same code in place of its equality.
    bool SameCode(TObject* Other) override;
    // From a component: code, name and selection, the parasitic flag and the
    // host kinds. Parameters, children and the other fields are the
    // descendants' to copy.
    void Assign(TObject* Source) override;

    // The item base's search, continued in the sub-components ("ID\rest").
    TObject* FindByIDPath(std::string_view Path) override;
    // The item base's collection, continued in the sub-components; when they
    // collect nothing, in the parameter list.
    bool CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List) override;

    // ---- The component's fields ----
    virtual std::string GetCompCode() const { return FCompCode.str(); }
    void SetCompCode(std::string_view Value) { FCompCode = Value; }
    virtual std::string GetSpecialCode() const { return FSpecialCode.str(); }
    void SetSpecialCode(std::string_view Value) { FSpecialCode = Value; }
    // The hoops' horizontal and vertical leg counts joined by "/".
    virtual std::string GetSteelLimbs() const { return FSteelLimbs.str(); }
    virtual void SetSteelLimbs(std::string_view Value) { FSteelLimbs = Value; }
    // A code of up to three characters gets a leading "0" ("201" gives
    // "0201"); an empty code changes nothing.
    void ChangeSteelLimbs(std::string_view Code);
    // The component, template or system component it was last filled from.
    std::uint32_t GetSourceID() const { return FSourceID; }
    void SetSourceID(std::uint32_t Value) { FSourceID = Value; }
    virtual TCaCompDirection GetCompDirect() const { return FCompDirect; }
    virtual void SetCompDirect(TCaCompDirection Value) { FCompDirect = Value; }
    virtual bool GetIsParasitic() const { return FIsParasitic; }
    virtual void SetIsParasitic(bool Value) { FIsParasitic = Value; }
    // The host kinds a parasitic component may sit on, as consecutive triples
    // discipline, category, sub-class; callers edit the list in place.
    kvld::PageVector<kvld::PageString>& GetHostSubClassList() { return FHostSubClassList; }
    const kvld::PageVector<kvld::PageString>& GetHostSubClassList() const { return FHostSubClassList; }
    // The host kinds as plain texts, and replaced by them.
    std::vector<std::string> GetHostSubClassTexts() const;
    void SetHostSubClassTexts(const std::vector<std::string>& Texts);
    virtual std::string GetLocation() { return FLocation.str(); }
    virtual void SetLocation(std::string_view Value)
    {
        if (FLocation != Value)
            FLocation = Value;
    }
    std::string GetLocationOnAxis() const { return FLocationOnAxis.str(); }
    void SetLocationOnAxis(std::string_view Value) { FLocationOnAxis = Value; }
    std::string GetTabWallCompIdPath() const { return FTabWallCompIdPath.str(); }
    void SetTabWallCompIdPath(std::string_view Value) { FTabWallCompIdPath = Value; }
    // Whether the quantity texts are up to date.
    bool GetQtyValid() const { return FQtyValid; }
    void SetQtyValid(bool Value) { FQtyValid = Value; }

    // The direction as text: "水平" or "垂直". Written only on a component whose
    // owner is no component; any other text changes nothing.
    std::string GetChsCompDirect() const;
    void SetChsCompDirect(std::string_view Value);
    // The parasitic flag as "是" or "否"; empty unless the owner is no component.
    // Written as the direction.
    std::string GetChsIsParasitic() const;
    void SetChsIsParasitic(std::string_view Value);

    // The expressions of parameters "说明" and "描述".
    virtual std::string GetNotes() const;
    virtual void SetNotes(std::string_view Value);
    virtual std::string GetDescription();
    virtual void SetDescription(std::string_view Value);
    virtual bool GetIsNoteComp() { return false; }
    // The component's kind; the base has none (empty).
    virtual std::string GetCompSpec() const { return {}; }
    virtual std::string GetCompCategory() const { return {}; }
    // Set where the component keeps its kind; nothing in the base.
    virtual void SetCompSpec(std::string_view /*Value*/) {}
    virtual void SetCompCategory(std::string_view /*Value*/) {}
    virtual void SetCompSubClass(std::string_view /*Value*/) {}
    // The neutral answers of the questions a project component answers.
    virtual std::string GetTemplateGUID() const { return {}; }
    virtual void SetTemplateGUID(std::string_view /*Value*/) {}
    virtual bool GetIsMultiPolygonMaster() const { return false; }
    virtual std::string GetCompFloorIDPath() const { return {}; }
    virtual TCompSetSoure GetCompSetSoure() const { return ctSysStore; }
    virtual std::string GetResvLen() { return {}; }
    virtual std::string GetBluePrintNameStr() { return {}; }
    // The ID paths of the drawing sheets it is drawn on; none in the base.
    virtual std::vector<std::string> GetBluePrintIDPathList() const { return {}; }
    virtual std::string GetSpecText() { return {}; }
    virtual std::string GetSummaryFeatureText() { return {}; }
    virtual std::string GetTotalQty() { return {}; }
    virtual std::string GetDisPlayTotalQty() { return {}; }
    virtual std::string GetTotalQtyText() { return "0"; }
    virtual std::string GetDigitalResult() { return "0"; }
    virtual double GetAdjustQty(std::string_view /*QuantityName*/) { return 0; }
    virtual double GetDeductQty(std::string_view /*QuantityName*/) { return 0; }
    // The summed length (m) and count of a steel kind; none in the base.
    virtual void GetSummaryQty(std::string_view /*Name*/, double& Value, std::int32_t& Count)
    {
        Value = 0;
        Count = 0;
    }
    // The summary entry the component is filed under (a summary object, asked
    // through its own interfaces); none in the base.
    virtual TObject* GetCompSummaryObj() { return nullptr; }
    virtual void SetCompSummaryIDPath(std::string_view /*Value*/) {}
    // The bill and quota rule-result lists and the component's own copies of
    // the calculation rules; none in the base.
    virtual TCaDERuleResultList* GetCaDERuleResult() { return nullptr; }
    virtual TCaQDRuleResultList* GetCaQDRuleResult() { return nullptr; }
    virtual TCaResvLenRuleList* GetCaCompDERule() { return nullptr; }
    virtual TCaResvLenQDRuleList* GetCaCompQDRule() { return nullptr; }
    // The component's pictures, owned by it; raises "方法未实现！" when their
    // class was not registered.
    virtual ICaComponentImage& GetComponentImage();
    // Whether it has pictures of its own to answer.
    bool HasComponentImage() const { return FImage != nullptr; }
    // The units of the parameter; empty when there is none.
    std::string GetParamUnits(std::string_view Code);
    // A parameter of the list is flagged as combined.
    bool HasCombinParam();
    // The group of combined parameters (a TCaCombinParamCollectItem) that a
    // combined parameter's collect information names; nullptr for another
    // parameter or before the groups were built.
    TObject* FindCombinGroup(TCaCompParam* Param);
    // Rebuilds the groups from the combined parameters, in list order.
    const TObjectList& GetCombinParamCollect();
    // Some parameter of the group "砖基础信息" is displayed.
    bool HasBrickFoundationInfo();
    // Mode 0: every child follows with mode 1. Mode 1: the "父构件!" references
    // of the parameter list to OldName become references to NewName. Other
    // modes do nothing.
    virtual void ReplaceParamReference(TCaCompParam* Param, std::string_view OldName, int Mode,
                                       std::string_view NewName);

    // ---- Sub-components, owned and in order ----
    // Makes the component the child's owner and answers its index; -1 for an
    // object that is no component.
    virtual int AddChild(TObject* Child);
    // An index outside 0..Count appends; an object that is no component is ignored.
    virtual void InsertChild(int Index, TObject* Child);
    // Frees the child at Index.
    virtual void DeleteChild(int Index);
    // Frees Child and answers its former index (-1 when it is not a child);
    // raises for an object that is no model item.
    virtual int RemoveChild(TObject* Child);
    // Takes Child out without freeing it; raises as RemoveChild.
    virtual TObject* ExtractChild(TObject* Child);
    virtual void MoveChild(int CurIndex, int NewIndex);
    // Frees every child, from the last to the first.
    virtual void ClearChildren();
    int GetChildCount() const { return FChildren.Count(); }
    int IndexOfChild(TObject* Child) const;
    // nullptr outside 0..Count-1.
    TCaBaseComponent* GetChild(int Index) const;
    TCaBaseComponent* GetFirstChild() const { return GetChild(0); }
    // The first child whose Name equals Name without regard to case; -1 when none.
    int IndexOfChildByName(std::string_view Name) const;

    // ---- Owners and paths ----
    // The first component up the owner chain; nullptr when none.
    TCaBaseComponent* GetOwnerComponent() const;
    // It has an owner and that owner is no component.
    virtual bool IsTopComponent() const;
    // The outermost component reached through owners that are components.
    TCaBaseComponent* GetTopComponent();
    // Its index in the owner's list; -1 without an owner or when the owner is
    // no list.
    int GetIndexInOwner() const;
    // The next entry of the owner's list as a component; nullptr when it is
    // the last or not found there.
    TCaBaseComponent* GetNextSibling() const;
    // The component's own part of its name path.
    virtual std::string GetNamePart() const { return GetName(); }
    // The owner component's name path, "\" and the name part.
    virtual std::string GetComponentNamePath() const;
    // The script scope of the child at a name path ("墙\洞", names without
    // regard to case) or an ID path ("12\34"); every child matching the head
    // is tried in order; nullptr when nothing matches.
    virtual ICaScript* FindChildByNamePath(std::string_view Path);
    virtual ICaScript* FindChildByIDPath(std::string_view Path);
    // The object a formula path names: the component itself, "父构件" and
    // "父构件\...", "\child..." or "child\...", else the owner's answer.
    virtual ICaScript* ResolveObjectPath(std::string_view Path);
    // What a formula asks of its variables; the base knows none without parameters.
    virtual bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit);
    virtual bool GetVariableText(std::string_view Name, std::string& Text);

    // ICaScript
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return GetVariableValue(Name, Value, Unit);
    }
    bool GetRuleText(std::string_view Name, std::string& Text) override { return GetVariableText(Name, Text); }
    ICaScript* GetNamespaceObject(std::string_view Name) override { return ResolveObjectPath(Name); }

    // ---- Calculation ----
    bool GetIsCalculated() override { return FIsCalculated; }
    void SetIsCalculated(bool Value) override { FIsCalculated = Value; }
    bool GetInCalculate() const { return FInCalculate; }
    // Its parameters, then every child not yet calculated: 0 or the first
    // error code, which leaves the component not calculated.
    int Calculate() override;

    // ---- Digitizer type ----
    // From parameter "数字化类型", overridden by the steel-line sub-classes.
    virtual TDigitizerType GetDigitizerType();
    // Writes the type's text into parameter "数字化类型" when it differs.
    virtual void SetDigitizerType(TDigitizerType Value);

    // ---- What the component does not answer ----
    // Raise "方法未实现！".
    virtual std::string GetGUID();
    virtual std::string GetParentID();
    virtual void SetParentID(std::string_view Value);
    [[noreturn]] void RaiseNotImplemented();

    // Hands Object to the calculation pool of the first owner up the chain
    // that offers one: its index there, -1 when Object is nil or there is no
    // pool.
    virtual int AddToCalcPool(TObject* Object);

    // The quantity's expression with its adjustment terms, without the floor
    // factor ("1" for a scaffolding bill entity); the base has none (empty).
    virtual std::string GetQtyExprWithAdjust(std::string_view QuantityName);
    // The quantity's display text and precision: "1" with precision 0 for a
    // scaffolding bill entity; otherwise "0", or the result of a quantity
    // parameter ("错误" where it is no number).
    virtual void GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text);
    // The expression of a quantity parameter that is a number; empty otherwise.
    virtual std::string GetQtyExprText(std::string_view QuantityName);
    // How many identical floors the component counts for.
    virtual std::int32_t GetFloorNum();
    virtual std::string GetFloorName();
    // The component sub-class (构件小类); the base has none (empty).
    virtual std::string GetCompSubClass();
    // The value of a quantity parameter that is a number; 0 otherwise.
    virtual double GetQtyValue(std::string_view QuantityName);
    // The component's own parameter list; the base has none (nullptr).
    virtual TCaCompParamList* GetParamList() { return nullptr; }
    // The same list as the component asks it; nullptr without one.
    virtual ICaCompParamAccess* GetParamAccess() { return nullptr; }

    // Its quantities are stale after a change of Param; empty in the base.
    virtual void InvalidateQty(TObject* /*Param*/, TObject* /*Other*/) {}
    // Its quantities follow a parameter that left its list; empty in the base.
    virtual void UpdateQty() {}
    // What else must be recomputed after a parameter of its list changed
    // (change message 2026 from the list); nothing in the base.
    virtual void HandleParamChanged(TMessage& /*Message*/) {}

protected:
    // What the base asks of the component's parameters, through the access of
    // its list; without a list: no parameter, nothing to evaluate.
    virtual TParamState ParamStateOf(std::string_view Code);
    // The steel parameter of that code of the component's section, as its
    // variables read it; the base has no section (none).
    virtual TParamState SteelParamStateOf(std::string_view /*Code*/) { return {}; }
    // The expression of parameter Code; empty when there is none.
    virtual std::string ParamExprOf(std::string_view Code);
    // Sets the expression of parameter Code when it exists.
    virtual void SetParamExprOf(std::string_view Code, std::string_view Expr);
    // Evaluates the parameter list: 0 or its error code.
    virtual int CalculateParams();

    // Change message 2026; descendants replace HandleChangeNotify.
    bool DispatchMessage(TMessage& Message) override;
    virtual void HandleChangeNotify(TMessage& Message);
    // Clears the calculated flag, tells a calculated owner of a change from
    // below, and passes the change down: a change from below (only when
    // PassUpwardDown) to the parameter list, Shape and the children, skipping
    // its sender; a change from above to the children, Shape and the list.
    void PassChangeOn(TMessage& Message, TObject* Shape, bool PassUpwardDown);
    // A calculated owner that hears changes is told, with the component as
    // sender and no source; an owner not calculated is not.
    void NotifyCalculatedOwner(int Kind);
    // The parameter list as an object; nullptr without one.
    TObject* ParamListObject();
    // Sets the busy flag for the scope and clears it on every way out.
    class TCalculateScope {
    public:
        explicit TCalculateScope(TCaBaseComponent& Component) : FFlag(Component.FInCalculate) { FFlag = true; }
        ~TCalculateScope() { FFlag = false; }
        TCalculateScope(const TCalculateScope&) = delete;
        TCalculateScope& operator=(const TCalculateScope&) = delete;

    private:
        bool& FFlag;
    };
    // Calculates every child not yet calculated: 0 or the first error code.
    int CalculateChildren();
    // The children pairwise by Same (counts first).
    template <class TSame> bool SameChildren(TCaBaseComponent& Other, TSame Same);
    const TObjectList& Children() const { return FChildren; }
    // Appends a component that already has this owner, without its hooks.
    void AppendChildWithoutHooks(TCaBaseComponent* Child) { FChildren.Add(Child); }

private:
    // Writes the busy flag back, as the component had it.
    friend class TCaComponentMemenTo;
    // The entry holding Child, or -1; raises for an object that is no model item.
    int CheckedIndexOfChild(TObject* Child) const;
    bool HasOwnerOtherThanComponent() const;
    // Equal parameter lists (both without one count as equal).
    bool SameParamList(TCaBaseComponent& Other);

    TObjectList FChildren{true};
    bool FIsCalculated = false;
    bool FInCalculate = false;
    bool FQtyValid = true;
    bool FIsParasitic = false;
    TCaCompDirection FCompDirect = cdHorizontal;
    std::uint32_t FSourceID = 0;
    kvld::PageString FCompCode;
    kvld::PageString FSteelLimbs;
    kvld::PageString FLocation;
    kvld::PageString FLocationOnAxis;
    kvld::PageString FSpecialCode;
    kvld::PageString FTabWallCompIdPath;
    kvld::PageVector<kvld::PageString> FHostSubClassList;
    TObjectList FCombinParamCollects{true};
    TObject* FImageItem = nullptr;
    ICaComponentImage* FImage = nullptr;
};

template <class TSame> bool TCaBaseComponent::SameChildren(TCaBaseComponent& Other, TSame Same)
{
    if (GetChildCount() != Other.GetChildCount())
        return false;
    for (int i = 0; i < GetChildCount(); ++i)
        if (!Same(*GetChild(i), Other.GetChild(i)))
            return false;
    return true;
}

// Whether the quantity is one of the bill's scaffolding entities, which count
// once whatever they stand on, under the current project's bill standard.
bool IsScaffoldingBillEntity(std::string_view QuantityName);

namespace kvld {
// The same under the bill standard year Version: never under "2013".
bool IsScaffoldingBillEntityUnder(std::string_view Version, std::string_view QuantityName);
// The digitizer type a text of parameter "数字化类型" names ("无", "点", "线",
// "线段", "面", "线式面", "便签", without regard to case); DtNone otherwise.
TDigitizerType DigitizerTypeFromText(std::string_view Text);
// The text of a type; empty for the two steel-line types.
std::string_view DigitizerTypeText(TDigitizerType Type);
// The type a sub-class of slab steel lines always has; Type for any other.
TDigitizerType DigitizerTypeOfSubClass(std::string_view SubClass, TDigitizerType Type);
} // namespace kvld
