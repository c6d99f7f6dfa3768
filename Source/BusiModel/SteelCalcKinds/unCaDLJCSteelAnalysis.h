#pragma once
// The notation analysers of isolated-footing bars: the pattern and the checks
// of the count, diameter and spacing of every part, and the limits on groups
// and parts of the main bars. They never claim a notation, so every
// analyser of the footing sees each one.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelInfo.h"

#include <memory>
#include <string>
#include <string_view>

class TCaComponent;
class TCaCompSingleSteelList;

class TCaDLJCBaseSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaDLJCBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern);

    // The kind word, "信息格式有误，正确格式如" and the example.
    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The example the messages show.
    virtual std::string GetExample() const = 0;
    // The count, diameter and spacing of one part.
    virtual bool CheckPart(const TDLJCSteelInfo& Part, std::string& Message) const;

protected:
    // The notation is not empty, on a component, for the analyser's own kind;
    // the footing then, else nullptr.
    TCaComponent* FootingOf(TObject* Component, std::string_view Kind, std::string_view Notation) const;
    // The bar with the part's grade and diameter and the foundations' joint
    // kind, added to the list, which owns it.
    static TCaBaseCompSteel& AddBar(TCaCompSingleSteelList& List, std::unique_ptr<TCaBaseCompSteel> Bar,
                                    const TDLJCSteelInfo& Part);
    // The notation's groups at "/", each split into parts at "+".
    static TCaDLJCCompSteelInfoList GroupsOf(std::string_view Text);

    // Analysers of another foundation kind with the same checks.
    TCaDLJCBaseSteelAnalysis(std::string_view SubClass, std::string_view SteelKind, std::string_view Pattern);
    // The limits on groups and parts of the main bars.
    virtual bool LimitsGroups() const { return false; }
};

// What the transverse and longitudinal main-bar analysers share.
class TCaDLJCStressSteelAnalysis : public TCaDLJCBaseSteelAnalysis {
public:
    explicit TCaDLJCStressSteelAnalysis(std::string_view SteelKind);
    std::string GetExample() const override;
    // The bar code of the bottom or (Upper) the top layer.
    virtual std::string GetBarCode(bool Upper) const = 0;
    // A new bar of the analyser's class.
    virtual std::unique_ptr<TCaDLJCCompStressSteel> CreateBar() const;
    // Outer and inner bars of every part, layer by layer; on a cuboid with
    // short-direction reinforcement the bottom bars along the short side lie
    // only outside the central square. Always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override;

protected:
    bool LimitsGroups() const override { return true; }
};

class TCaDLJCStressSteelAnalysis_Horz : public TCaDLJCStressSteelAnalysis {
public:
    TCaDLJCStressSteelAnalysis_Horz();
    std::string GetBarCode(bool Upper) const override { return Upper ? "横向面筋" : "横向底筋"; }
    std::unique_ptr<TCaDLJCCompStressSteel> CreateBar() const override;
};

class TCaDLJCStressSteelAnalysis_Vert : public TCaDLJCStressSteelAnalysis {
public:
    TCaDLJCStressSteelAnalysis_Vert();
    std::string GetBarCode(bool Upper) const override { return Upper ? "纵向面筋" : "纵向底筋"; }
    std::unique_ptr<TCaDLJCCompStressSteel> CreateBar() const override;
};

class TCaDLJCShortReinforceSteelAnalysis : public TCaDLJCBaseSteelAnalysis {
public:
    TCaDLJCShortReinforceSteelAnalysis();
    std::string GetExample() const override { return "B12@100或14B12"; }
    // On a cuboid: outer bars of a square footing and the inner bars, spread
    // over the shorter side. Always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override;
};

class TCaDLJCBetweenPillarTopSteelAnalysis : public TCaDLJCBaseSteelAnalysis {
public:
    TCaDLJCBetweenPillarTopSteelAnalysis();
    std::string GetExample() const override { return "10B18@100/A10@200"; }
    static std::string GetBarCode(bool Distribution) { return Distribution ? "柱间分布钢筋" : "柱间纵向受力钢筋"; }
    // On a cuboid with two pillars or more: the main bars over the pillars'
    // clear spacing and the distribution bars across the band they cover.
    // Always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override;

protected:
    // The clear distance between the two farthest pillars on the footing.
    virtual double GetPillarClearSpacing(TCaComponent& Footing);
};

// The four analysers in the steel analysis factory; idempotent.
void RegisterDLJCSteelAnalysisClasses();
