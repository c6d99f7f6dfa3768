#pragma once
// The base of the components that live in a project or a component definition:
// the link to the template the component was made from, the flag that it came
// from the system library, its parameterized shape (calculated after its
// children), the calculation pool it finds up its owners, the template values
// and steel-limbs codes it takes, and the host kinds it may sit on. Its kind is
// empty here; the project component answers it.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldHeapChild.h"

#include <memory>
#include <string>
#include <string_view>

class ICaCalcPool;
class ICaTemplateParamValues;
class TCaBaseFloor;
class TCaBaseParameterizeShape;

class TCaBasePrjComp : public TCaBaseComponent {
    KVLD_CLASS(TCaBasePrjComp, TCaBaseComponent)

public:
    TCaBasePrjComp() = default;
    ~TCaBasePrjComp() override;

    // From a project component base: the component base's copy, then the
    // source's ID as SourceID, code, special code, direction, template GUID and
    // the library flag; from another component the component base's copy only.
    void Assign(TObject* Source) override;
    // The component base's equality, code, special code, direction and the
    // children pairwise.
    bool Equals(TObject* Other) override;
    bool SameCode(TObject* Other) override;

    std::string GetTemplateGUID() const override { return FTemplateGUID.str(); }
    void SetTemplateGUID(std::string_view Value) override { FTemplateGUID = Value; }
    // A new GUID for the component and every child, depth first.
    void RenewTemplateGUIDs();
    bool GetFromSysComp() const { return FFromSysComp; }
    void SetFromSysComp(bool Value) { FFromSysComp = Value; }
    // Parameter "规格型号".
    std::string GetCompModel() { return ParamExprOf("规格型号"); }
    void SetCompModel(std::string_view Value) { SetParamExprOf("规格型号", Value); }
    // Parameter "图形颜色" as a decimal colour number; 0 for a text that is no integer.
    virtual std::int32_t GetDigitizerColor();
    virtual void SetDigitizerColor(std::int32_t Value);
    // Sets the name without telling anyone.
    virtual void ChangeName(std::string_view Value);
    // The template the component follows; the component itself here.
    virtual TCaBaseComponent* GetTempComp() { return this; }
    // Its component definition; none here.
    virtual TObject* GetComponentSetObj() { return nullptr; }
    // The picture folder of the first owner up the chain that keeps one;
    // empty when none does.
    virtual std::string GetImageStorePath();
    virtual bool IsMainComponent() { return true; }
    virtual bool HasOwnLocation() { return true; }
    virtual TCaBaseFloor* GetFloor() { return nullptr; }
    virtual std::string GetFloorNo() { return {}; }
    virtual std::string GetFloorNameText() { return {}; }
    virtual bool IsRectSection() { return false; }

    // ---- Parameterized shape ----
    // The section shape the component works with: its own here.
    virtual TCaBaseParameterizeShape* GetParameterizeShape() const { return FParameterizeShape.get(); }
    // The shape the component itself holds (copied, stored and owned with it),
    // whatever shape it works with.
    TCaBaseParameterizeShape* GetOwnParameterizeShape() const { return FParameterizeShape.get(); }
    // Frees the current shape when the new one differs and keeps the new one (nil allowed).
    virtual void SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape);
    // A new shape of the same class holding Shape's values becomes the
    // component's; nothing for nil or a class the factory does not know.
    virtual void AssignParameterizeShape(TCaBaseParameterizeShape* Shape);

    // ---- Template values and parameters ----
    // Only when the values name the component's template: the name, then every
    // typed value but "截面尺寸" into the parameter of its code, over a change
    // of the user only where the values' flags allow; each child takes the
    // values of its own template.
    void ApplyTemplateParamList(ICaTemplateParamValues* List);
    // For every parameter of List (an object list), the parameter of the same
    // code takes its quantity flag, here and in every sub-component; any other
    // object changes nothing.
    virtual void CopyParamQtyFlags(TObject* List);
    // Applies the parameter rows of a property view (ICaParamViewRows): an
    // edited row's parameter is taken over where the user did not change it,
    // or where the flags allow (OverwriteMaterials for the strength grades and
    // the cover, OverwriteChanged for the others); a deleted row's parameter
    // is removed; an added row's is appended unless its code is there.
    // Unused is not read.
    virtual void ApplyParamViewItem(TObject* ViewItem, bool OverwriteChanged, bool OverwriteMaterials, bool Unused);
    // Parameter "截面尺寸".
    virtual void SetSectionSize(std::string_view Text) { SetParamExprOf("截面尺寸", Text); }
    // A pile cap with a shape: parameter "桩个数" takes the count.
    virtual void SetPileCount(int Count);
    // Every child's parameter Code takes Text; nothing for an empty code.
    void SetChildrenParamExpr(std::string_view Code, std::string_view Text);
    // Parameter "工程量" follows the drawing kind: "[顶点数]", "[总线长]" or
    // "[面积]" with that parameter's units, when it exists.
    void SetQtyParamByDigitizerType();

    // ---- Steel limbs ----
    // The code ("0201/0301": the horizontal and the vertical leg shape of the
    // hoop) becomes SteelLimbs; an empty code changes nothing.
    virtual void ApplySteelLimbs(std::string_view Code);
    // ApplySteelLimbs on the component and on every child.
    void ApplySteelLimbsToAll(int Kind, std::string_view Code);
    // The project's seismic grade for the component's kind (unCaBasePrjCompSeismic.cpp):
    // the sub-class, with foundations but foundation beams as "基础", roof
    // frame beams as "框架梁", wall-bound kinds as "砼墙", copings and lintels
    // as "圈梁"; empty without a project or a row. Seismic unless "非抗震".
    std::string GetSeismicGradeText();
    bool IsSeismic() { return GetSeismicGradeText() != "非抗震"; }

    // ---- Hosts ----
    // A host drawn as lines whose discipline, category and sub-class are one triple
    // of the host kinds.
    virtual bool MatchesHostSubClass(TCaBaseComponent* Component);
    virtual TCaBaseComponent* GetHostComponent() { return nullptr; }
    // The candidate's discipline, category and sub-class are one triple of the host
    // kinds (entries 0-2, 3-5, ...; an incomplete last triple is ignored).
    bool IsListedHostKind(TCaBaseComponent* Component) const;

    // ---- Paths and calculation ----
    // "参数图" names the parameterized shape (the top component's when the
    // component has none); other paths as the component base.
    ICaScript* ResolveObjectPath(std::string_view Path) override;
    // A path without "\" equal to its own name names the component itself.
    ICaScript* FindChildByNamePath(std::string_view Path) override;
    // No owner, or an owner that is no project component base.
    bool IsTopComponent() const override;
    // The component base's run with the shape calculated after the children.
    int Calculate() override;
    // The first owner up the chain that offers a calculation pool; nullptr.
    ICaCalcPool* GetCalcPool() const;
    // Through the pool kept since the last calculation, else the one found:
    // the pool's index, -1 for nil or without a pool.
    int AddToCalcPool(TObject* Object) override;

protected:
    // Only kinds 0 and 6 travel on to the parameters, the shape and the
    // children when the change came from below.
    void HandleChangeNotify(TMessage& Message) override;
    // Asked of the steel parameters of its parameterized shape.
    TParamState SteelParamStateOf(std::string_view Code) override;
    // The kept pool is forgotten.
    void ForgetCalcPool() { FCalcPool = nullptr; }
    // Whether a value may replace a parameter the user changed.
    static bool MayOverwriteChanged(std::string_view Code, bool MaterialsFlag, bool OthersFlag);

private:
    kvld::PageString FTemplateGUID;
    bool FFromSysComp = false;
    // On the ordinary heap: see kvld::THeapChild.
    kvld::THeapChild<TCaBaseParameterizeShape> FParameterizeShape;
    ICaCalcPool* FCalcPool = nullptr;
};
