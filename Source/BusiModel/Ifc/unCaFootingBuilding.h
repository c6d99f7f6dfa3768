#pragma once
// Footings of the IFC model: foundation beams, pad footings, pile caps and
// strip footings, their outline from the highest level of their faces, the
// section filled from the footing's size properties.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaTemplateComponent;

class TCaFootingBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaFootingBuilding, TCaBaseBuilding)

public:
    TCaFootingBuilding();

protected:
    bool KeepsHighestFacesOnly() const override { return true; }
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;

private:
    // The footing's size properties into Section (and "垫层厚度" into the
    // template and the component when given).
    void SetFootingParams(TCaBaseParameterizeShape& Section, TCaTemplateComponent* Template, TCaComponent* Component);
    void SetIndependentParams(TCaBaseParameterizeShape& Section, const std::string& Name, double Value);
    // The isosceles right-angled hexagonal cap's widths and lengths.
    void SetPileCapParams(TCaBaseParameterizeShape& Section, const std::string& Name, double Value);
    double PropertyValue(std::string_view Name) const;
};
