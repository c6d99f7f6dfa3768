#pragma once
// A component whose quantities and steel are entered by hand or taken from a
// standard drawing atlas (图集) instead of a drawn plan shape. It keeps its own
// discipline text and owns the atlas it follows; it is stored as "MIComp" in
// the project's list of manual-input components.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaSortPriorityIntf.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaBaseAtlas;

class TCaManualInputComp : public TCaComponent, public ICaSortPriority {
    KVLD_CLASS(TCaManualInputComp, TCaComponent)

public:
    TCaManualInputComp();
    ~TCaManualInputComp() override;

    TCaBaseAtlas* GetAtlas() const { return FAtlas.get(); }
    // The atlas results are stale; a new component starts so.
    bool GetAtlasChanged() const { return FAtlasChanged; }
    void SetAtlasChanged(bool Value) { FAtlasChanged = Value; }
    // A parameter expression refers to the atlas scope ("图集!").
    bool UsesAtlas();
    // The atlas parameter shown by that drawing entity, else the atlas steel
    // row of that entity; nullptr when neither.
    TObject* FindAtlasItem(int Number) const;

    // The discipline is the component's own, never the template's.
    std::string GetCompSpec() const override { return FOwnCompSpec.str(); }
    void SetCompSpec(std::string_view Value) override { FOwnCompSpec = Value; }
    // By the manual-input order of its category and sub-class.
    int GetSortPriority() const override;
    // "图集": the atlas's input parameters while it has any; nothing when it
    // has none. Other paths as for every project component.
    ICaScript* ResolveObjectPath(std::string_view Path) override;

    // The component's calculation, then its atlas bars (by the calculator the
    // steel layer installs); the result is the component's.
    int Calculate() override;

    // The component's assignment, then the atlas of another manual-input
    // component; the discipline and the stale flag stay.
    void Assign(TObject* Source) override;

    // "MIComp" ("SUBCOMP" for a sub-component), its attributes in the fixed
    // order, the parameters, the sub-components and the atlas.
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element ("MIComp" or the empty name) reads the attributes;
    // "CPLIST", "PS", "SUBCOMP", "Item" and "Atlas" hand on their element.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    void ReadMICompAttributes(const TCaSAXAttributes& Attributes);
    // A new sub-component, reading Attributes (when given) before it is added.
    TCaManualInputComp* AddNewSub(const TCaSAXAttributes* Attributes);

    kvld::THeapChild<TCaBaseAtlas> FAtlas;
    kvld::PageString FOwnCompSpec;
    bool FAtlasChanged = true;
};

namespace kvld {

// Registers the manual-input component, so that its list can make it by name.
void RegisterManualInputCompClasses();

} // namespace kvld
