#pragma once
// Beams of the IFC model become beams along their centre lines: kind and
// category from the beam type and the name, the section from the width and
// height properties (a beam swept from an I profile as an I girder of its
// sizes), a definition of the floor reused when section, grade and category
// agree.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

#include <array>

class TCaBeamBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaBeamBuilding, TCaBaseBuilding)

public:
    TCaBeamBuilding();

protected:
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    double GetLineWidth() override;
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;
    // Lintels, wall caps, ring beams and water stops sit on a brick wall that
    // holds both their ends; without one the product is recorded by hand.
    void FinishShape() override;
    // Beams that sit on a brick wall get hosted vertices, as the generation
    // commands give them.
    const kvld::TClassInfo* GetPointClass() override;

private:
    // Width b and height h from the properties holding "梁宽" / "梁高" or
    // named "b" / "h"; false unless both read as numbers.
    // With neither named: from the geometry (GeometrySectionSize).
    bool GetBeamSectionSize(double& B, double& H) const;
    // b across the plan outline, h the body's height; false without either.
    bool GeometrySectionSize(double& B, double& H) const;
    // Whether the candidate is an I girder of the section's "a" to "e" (0.01).
    static bool HasISection(TCaComponentSet& Candidate, const std::array<double, 5>& Section);
    std::string FCategory;
};
