#pragma once
// Windows and doors of the IFC model hang in the wall under their centre:
// the kind from the IFC class, the size from the overall height and width, a
// definition of the project reused when the size agrees. Without a wall under
// it the product is recorded by hand.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaWinDoorBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaWinDoorBuilding, TCaBaseBuilding)

public:
    TCaWinDoorBuilding();

    // The number the text of "底高度" gives: the first of its pieces that reads
    // as one, else the first part of a piece (cut at "'" and white space) that
    // does; nullopt when none.
    static std::optional<double> SillHeight(std::string_view Text);

protected:
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;
    void FinishShape() override;

private:
    // The number of the product's key ("OverallHeight", "OverallWidth");
    // nullopt without it.
    std::optional<double> Overall(std::string_view Key) const;
};
