#pragma once
// The steel of one component (element "Steel"): it remembers the component's
// category and sub-class, makes the steel data registered for them, runs the
// kind's steel operation, passes change notices between the component and the
// data, and answers the component-level variables and scopes of the steel
// formulas.
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Components/unCaGirderLableListOwnerIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseCompSteelOper;
class TCaBaseComponent;

class TCaSteel : public TCaBaseItemNotify,
                 public ICaScript,
                 public ICaExprTransHandler,
                 public ICaCalculate,
                 public ICaComponentSteel,
                 public ICaGirderLableListOwner {
    KVLD_CLASS(TCaSteel, TCaBaseItemNotify)

public:
    TCaSteel();
    ~TCaSteel() override;

    TObject* GetSelfObject() override { return this; }

    std::string GetCategory() const { return FCategory.str(); }
    void SetCategory(std::string_view Value) { FCategory = Value; }
    std::string GetSubClass() const { return FSubClass.str(); }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    std::string GetOrgCode() const { return FOrgCode.str(); }
    TCaBaseCompSteelData* GetCompSteelData() const { return FData.get(); }
    // The bar list of the data; nullptr without data.
    TCaCompSingleSteelList* GetCompSteelList() const;
    // The girder labels of girder and foundation-beam data; nullptr for others.
    TCaGirderLableList* GetGirderLableList() override;
    // The owning component.
    TCaBaseComponent* GetComponent() const;

    // New data of the class registered for SubClass, else Category.
    void RecreateSteelData() override;
    // ICaComponentSteel: the component's kind, then new data for it.
    void SetSteelKind(std::string_view Category, std::string_view SubClass) override;
    TCaPersistentBaseItem* GetSteelItem() override { return this; }
    TCaPersistentBaseItem* GetCompSteelListItem() override;
    bool HasSteelData() const override { return FData.get() != nullptr; }
    // The data's calculated bars go, the owning component's notations make
    // them again and the container counts as not calculated.
    bool RefreshSteelAnalysis() override;
    // The container and its data count as not calculated, then Calculate.
    int RecalculateSteel() override;
    void ClearCalculatedSteel() override;
    // A new operation of the kind bound to the data; nullptr when none is
    // registered or there is no data.
    std::unique_ptr<TCaBaseCompSteelOper> CreateSteelOper() const;
    void GenerateSteel(TObject* Component);
    // Girder and foundation-beam data: the labels follow the component's
    // spans (a collective label and one per span); other data has none.
    void UpdateGirderLables(TObject* Component);
    void ApplyGirderLable(TObject* Label) override;
    int CountNotatedSteel(std::string_view SteelType) override;

    // ---- Calculation ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    // Once until a change: runs the kind's operation (the flag stays set when
    // it fails).
    int Calculate() override;

    // ---- Formulas ----
    // "角筋直径" from the bar list; the component's non-connecting zones
    // ("底部非连接区", "顶部非连接区") and the height of the beams at its top
    // ("梁高", when it meets one), in mm; other names are not the container's.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit);
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind);
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return GetVariableValue(Name, Value, Unit);
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // "本层钢筋" is the container, "本层构件" the component, "上层构件" the first
    // component above, "上层钢筋" its steel and "下层钢筋" the steel of the
    // supporting component below; others go to the owner.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- Model item ----
    void SetOwner(TObject* Owner) override;
    // Kind and codes of Other, new data, then the data copied.
    void Assign(TObject* Source) override;
    // The same, with the other data's user bars copied too.
    void CopyWithUserBars(TCaSteel& Other);
    // Taken out of the model: the bars leave their summaries.
    void BeforeRemove(TObject* Sender) override;
    TObject* FindChildByID(std::string_view ID) override;
    TObject* FindByIDPath(std::string_view Path) override;

    // ---- Element "Steel" ----
    std::string GetElementName() override { return ElementNameOr("Steel"); }
    std::string GetXmlAttributes() override;
    int SaveToStream(kvld::TStream* Stream) override;
    // CA, ID, NM and CD are required; OC (else CD), Category and SubClass not.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "SD": the old data leaves its summaries and new data reads the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change leaves the steel to be calculated; upward notices go to the
    // component, downward ones to the data.
    bool DispatchMessage(TMessage& Message) override;

private:
    void CopyFrom(TCaSteel& Other, bool WithUserBars);

    kvld::PageString FCategory;
    kvld::PageString FSubClass;
    kvld::PageString FOrgCode;
    bool FCalculated = false;
    bool FBusy = false;
    kvld::THeapChild<TCaBaseCompSteelData> FData;
};

// The container under the name components make it by, and the bar factories
// of the component families; once at start-up.
void RegisterSteelItemClasses();
