#pragma once
// The hoop analysers of a pillar: the hoops over its height ("箍筋"), those
// of the beam-column core ("核芯区箍筋") and those in the anchorage zones of
// its dowels, in a foundation ("基础插筋锚固区箍筋") and in a beam or slab
// ("梁板插筋锚固区箍筋"), whose count or spacing a calculation setting gives.
// A drawn or hand-edited section gives the hoops drawn in it instead of the
// limb layout.
#include "BusiModel/SteelCalcKinds/unCaPillarSteelAnalysis.h"

class TCaPillarHoopSteelAnalysis : public TCaPillarSteelAnalysis2 {
public:
    explicit TCaPillarHoopSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
    // A drawn section: its hoops, joined as the pillar's bars.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
};

class TCaPillarCoreAreaHoopSteelAnalysis : public TCaPillarSteelAnalysis2 {
public:
    explicit TCaPillarCoreAreaHoopSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
    std::string GetErrorMessage() const override { return "核芯区箍筋信息格式输入有误，正确格式如A10@100！"; }
    // The given notation, else the pillar's hoop notation, in the spacing form;
    // on a drawn section's hoops it overrides grade, diameter and spacings.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
};

class TCaPillarHoopSteelInBaseAnalysis : public TCaPillarSteelAnalysis2 {
public:
    explicit TCaPillarHoopSteelInBaseAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱",
                                              std::string_view SteelKind = "基础插筋锚固区箍筋");
    // The count setting of the zone decides the form: a bare count or a count
    // with grade and diameter (the count form), a spacing or a full hoop
    // notation (the spacing form).
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
    // A rectangular concrete pillar takes the hoop form of the setting
    // "矩形柱基础锚固区箍筋形式": a single outer hoop ("非复合") or the
    // limb layout ("复合"), an edited section's drawn outer hoop or all its
    // drawn hoops. Other sections: the drawn hoops when edited or not
    // rectangular, else the limb layout.
    void BuildHoops(TObject* Component, const kvld::TClassInfo& BarClass, TCaBaseSingleSteelList* Steels) override;

    virtual std::string GetBarClassName() const { return "TCaPillarCompHoopSteelInBase"; }
    virtual std::string GetCountSettingCode() const { return "柱/墙柱在基础插筋锚固区内的箍筋数量"; }
};

class TCaPillarHoopSteelInGirderAnalysis : public TCaPillarHoopSteelInBaseAnalysis {
public:
    explicit TCaPillarHoopSteelInGirderAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");

    std::string GetBarClassName() const override { return "TCaPillarCompHoopSteelInGirder"; }
    std::string GetCountSettingCode() const override { return "梁(板)上柱/墙柱在插筋锚固区内的箍筋数量"; }
};
