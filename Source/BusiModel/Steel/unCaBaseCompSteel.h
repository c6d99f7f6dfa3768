#pragma once
// One steel item (a calculated bar) of a component. It owns the drawn shapes of
// the bar in the component's section and builds them once, on demand.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Steel/unCaCompSteelIntf.h"
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel : public TCaBaseItemNotify, public ICaCompSteelItem {
    KVLD_CLASS(TCaBaseCompSteel, TCaBaseItemNotify)

public:
    TCaBaseCompSteel() = default;

    TCaCompSteelSectionShapeList& GetSectionShapeList() { return FSectionShapeList; }
    const TCaCompSteelSectionShapeList& GetSectionShapeList() const { return FSectionShapeList; }

    // The bar becomes the owner of its section shape list again.
    void SetOwner(TObject* Owner) override;
    // A bar that leaves its owner takes its drawn shapes along.
    void BeforeRemove(TObject* Sender) override;

    // Builds the shapes that are not built yet, the first time only.
    void BuildSectionShapes();
    bool GetSectionShapesBuilt() const { return FSectionShapesBuilt; }

    // "<CompSteel ID=..>", the section shape list, "</CompSteel>".
    std::string GetElementName() override { return ElementNameOr("CompSteel"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "SSLIST" empties the section shape list, which then reads the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    TCaCompSteelSectionShapeList FSectionShapeList;
    bool FSectionShapesBuilt = false;
};
