#pragma once
// The steel data of a beam: besides the bar list it owns the beam's girder
// labels, reads and writes the collective label through the steel parameters
// of the beam's section, and builds the beam's bars from the labels.
#include "BusiModel/Components/kvldGirderLableSteelDataIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaGirderLableListOwnerIntf.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"

#include <span>
#include <string>
#include <string_view>

class TCaCompSteelParamList;

class TCaGirderCompSteelData : public TCaBaseCompSteelData,
                               public kvld::IGirderLableSteelData,
                               public ICaGirderLableListOwner,
                               public ICaGirderLableData {
    KVLD_CLASS(TCaGirderCompSteelData, TCaBaseCompSteelData)

public:
    TCaGirderCompSteelData();
    ~TCaGirderCompSteelData() override;

    // ICaGirderLableListOwner
    TCaGirderLableList* GetGirderLableList() override { return &FLableList; }

    // The bar kinds built from the labels, in the order they are built.
    static std::span<const std::string_view> GetGirderSteelKinds();
    // The bar kinds this data builds from its labels.
    virtual std::span<const std::string_view> GetSteelKinds() const { return GetGirderSteelKinds(); }

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    void GenerateSteel(TObject* Component) override { GenerateFromLabels(Component); }
    // For a top beam: the bars of every generated kind its bar factory
    // knows, made by the notation analyses of its category and sub-class.
    virtual void GenerateFromLabels(TObject* Component);
    void ApplyGirderLable(TObject* Lable) override { FLableList.ApplyLable(Lable); }
    // From data of the same class only: the base copy and the labels.
    void Assign(TObject* Source) override;
    // The drawn bars of the labels leave their sheets with the data.
    void BeforeRemove(TObject* Sender) override;
    void SetOwner(TObject* Owner) override;

    // ---- kvld::IGirderLableSteelData ----
    bool HasSteelParamList() override { return SteelParams() != nullptr; }
    bool GetSteelParamExpr(std::string_view Code, std::string& Expr, bool& Changed) override;
    void SetSteelParamExpr(std::string_view Code, std::string_view Expr, std::string_view Group) override;
    void RemoveLableSteelShapes() override;

    // ---- ICaGirderLableData ----
    int GetLableCount() override { return FLableList.GetCount(); }
    TCaGirderLable* GetLable(int Index) override;
    TCaGirderLable* FindLableBySpan(std::string_view SpanNo) override { return FLableList.FindBySpanNo(SpanNo); }
    void SetLableHangingSteel(std::string_view SpanNo, std::string_view Value) override;

    // ---- Element "SD": the bar list, then the labels ----
    int SaveToStream(kvld::TStream* Stream) override;
    // "GirderLableList" goes to the labels, the rest as in the base.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    // The steel parameters of the beam's section shape; nullptr without one.
    TCaCompSteelParamList* SteelParams() const;

    TCaGirderLableList FLableList;
    bool FBarsCalculated = false;
};

// The girder data under the component word "梁", once at start-up; and back.
void RegisterGirderSteelDataClasses();
void UnregisterGirderSteelDataClasses();
