#pragma once
// The saved state of a project component with all its sub-components: the
// property dialogs take one when they open and write it back to take back the
// edits made in them.
#include "BusiModel/Components/unCaCompDirection.h"
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/unCaMemento.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaBaseParameterizeShape;
class TCaComponent;
class TCaDERuleResultList;
class TCaQDRuleResultList;

class TCaComponentMemenTo : public TCaBaseItemMemoTo, public kvld::TMementoChildren<TCaComponentMemenTo> {
    KVLD_CLASS(TCaComponentMemenTo, TCaBaseItemMemoTo)

public:
    TCaComponentMemenTo();
    ~TCaComponentMemenTo() override;

    // The component's own state, then one child memento per sub-component.
    void SaveState(TObject* Object) override;
    // The own state, then sub-component i from child memento i; sub-components
    // beyond the component's count are passed over.
    void RestoreState(TObject* Object) override;
    void SaveFields(TObject* Object);
    void RestoreFields(TObject* Object);
    // As SaveFields, leaving out what lives in the undo pages (a section or
    // parameter list of its sheet component, that component's sheet paths and
    // steel shapes): the pages give those back themselves, and the restore then
    // runs while they are protected.
    void SaveFieldsOutsidePages(TObject* Object);
    // The saved section goes back into the shape the component works with,
    // and its drawn shape takes the section's outline again; nothing when no
    // section was saved or the component works with none now.
    void RestoreShape(TCaComponent& Component);
    // Only mementos of components are taken; Insert ignores the others.
    void Insert(int Index, TObject* Item) override;
    // The child memento at Index; nullptr outside 0..Count-1.
    TCaComponentMemenTo* Items(int Index) const;

protected:
    TCaComponentMemenTo* AdoptChild(TObject* Item) override { return dynamic_cast<TCaComponentMemenTo*>(Item); }

private:
    bool FIsCalculated = false;
    bool FInCalculate = false;
    std::string FCompCode;
    std::string FFloorsText;
    std::string FSteelLimbs;
    std::string FTieInType;
    std::string FNoteText;
    bool FIsPrjBondVal = true;
    std::uint32_t FSourceID = 0;
    std::string FTemplateGUID;
    bool FIsMainEquipment = false;
    bool FIsParasitic = false;
    std::vector<std::string> FHostSubClassList;
    TCaCompDirection FCompDirect = cdHorizontal;
    std::string FBluePrintComponentIDPath;
    std::string FCompSummaryIDPath;
    std::string FCompFloorIDPath;
    std::string FTabWallCompIdPath;
    std::vector<std::string> FRelatedCompList;
    // The sheet paths of its sheet component; none when it had none.
    std::optional<std::vector<std::string>> FBluePrintIDPathList;
    bool FIsMultiPolygonSub = false;
    bool FIsMultiPolygonMaster = false;
    std::int32_t FPolygonID = 0;
    bool FIsBreakByBoard = false;
    std::int32_t FGroupID = 0;
    bool FIsChanged = false;
    bool FRegenConstructPillars = false;
    bool FRegenLintels = false;
    bool FIfSizeChange = false;
    bool FIfSpanBPComp = false;
    bool FDigCalc = true;
    bool FDigCalcPending = true;
    bool FMainDigCalc = true;
    std::int32_t FDigitizerColor = 0;
    std::unique_ptr<TCaMemenTo> FParams;
    // A copy of the section the component worked with, owned by no one.
    std::unique_ptr<TCaBaseParameterizeShape> FShape;
    // Copies of the rule result lists; none while the component had made none.
    std::unique_ptr<TCaQDRuleResultList> FQDRuleResult;
    std::unique_ptr<TCaDERuleResultList> FDERuleResult;
    // Where the component's pictures lie; none while it has no image class.
    std::unique_ptr<TCaMemenTo> FImage;
    // The steel shapes drawn on its sheet component's section; none when
    // that component keeps none.
    std::unique_ptr<TCaMemenTo> FSteelShapes;
    bool FOutsidePagesOnly = false;
};
