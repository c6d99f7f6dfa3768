#pragma once
// Slabs of the IFC model become slabs, one instance of one definition per
// group of joined faces: cast-in-place slabs or rafts, reused by thickness and
// grade.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaCompParamList;

class TCaSlabBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaSlabBuilding, TCaBaseBuilding)

public:
    TCaSlabBuilding();

    void Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project) override;
    void Reset() override;
    bool BuildOutline() override;
    // The thickness parameter of a list: "板厚度", or "板厚" where the
    // library's slabs carry that one.
    static const char* ThicknessCode(TCaCompParamList* Params);

protected:
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;
    // A tilted outline gives the plan shape its plane as slope data.
    void FinishShape() override;

private:
    // The number of "板厚", else "厚度", else "默认的厚度", else BodyThickness.
    std::optional<double> GetSlabThickness() const;
    // A level outline's body height; nullopt for a tilted one or no body.
    std::optional<double> BodyThickness() const;
    std::vector<kvld::TIfcPointList> FOutlines;
};
