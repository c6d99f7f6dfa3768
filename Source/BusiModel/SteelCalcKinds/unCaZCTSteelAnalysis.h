#pragma once
// The notation analysers of the main bars laid across a pile cap (straight
// both ways, or loops) and of its side bars: patterns, the checks they share
// with the isolated footings, the reinforcement forms each kind serves, the
// count rounding and the distance of the first bar from the cap's edge. The
// main bars are laid one by one across the cap's plan outline, each as long as
// the chord the outline cuts from its line; the side bars run round the cap.
#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"

#include <memory>
#include <string>
#include <string_view>

class TCaZCTBaseSteelAnalysis : public TCaDLJCBaseSteelAnalysis {
public:
    TCaZCTBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern);

    // "向上取整", "向下取整", "四舍五入" (halves away from zero), each
    // optionally followed by "+1"; any other text is the ceiling plus 1.
    static int RoundCount(std::string_view Setting, double Value);
    // The setting "桩承台基础边缘第一根钢筋距基础边的距离" for a spacing: a
    // number, "BHC" for the cover, else an expression in S and MIN evaluated
    // for the component; 0 when it does not evaluate.
    static double GetEdgeDistance(TObject* Component, double Spacing);
};

// What the four main-bar analysers share.
class TCaZCTStressSteelAnalysis : public TCaZCTBaseSteelAnalysis {
public:
    explicit TCaZCTStressSteelAnalysis(std::string_view SteelKind);

    std::string GetExample() const override { return R"(B12@100或12B14，下上部用"/"隔开)"; }
    // The bar code of the bottom or (Upper) the top layer.
    virtual std::string GetBarCode(bool Upper) const = 0;
    // Whether the kind is laid on a cap of the reinforcement form: never on a
    // beam-style cap, straight bars not on loop-style, loops not on plate-style.
    bool ServesForm(std::string_view Form) const;
    // A new bar of the analyser's class.
    virtual std::unique_ptr<TCaZCTCompStressSteel> CreateBar() const = 0;
    // One bar per position across the cap, layer by layer, for a cap whose
    // form the kind serves; in the average mode every bar of a part takes the
    // part's mean length. Always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override;

protected:
    bool LimitsGroups() const override;
};

class TCaZCTStressSteelAnalysis_Horz : public TCaZCTStressSteelAnalysis {
public:
    TCaZCTStressSteelAnalysis_Horz() : TCaZCTStressSteelAnalysis("横向受力筋") {}
    std::string GetBarCode(bool Upper) const override { return Upper ? "横向面筋" : "横向底筋"; }
    std::unique_ptr<TCaZCTCompStressSteel> CreateBar() const override;
};

class TCaZCTStressSteelAnalysis_Vert : public TCaZCTStressSteelAnalysis {
public:
    TCaZCTStressSteelAnalysis_Vert() : TCaZCTStressSteelAnalysis("纵向受力筋") {}
    std::string GetBarCode(bool Upper) const override { return Upper ? "纵向面筋" : "纵向底筋"; }
    std::unique_ptr<TCaZCTCompStressSteel> CreateBar() const override;
};

class TCaZCTLoopStressSteelAnalysis_Horz : public TCaZCTStressSteelAnalysis {
public:
    TCaZCTLoopStressSteelAnalysis_Horz() : TCaZCTStressSteelAnalysis("环式横向受力筋") {}
    std::string GetBarCode(bool) const override { return "横向受力筋"; }
    std::unique_ptr<TCaZCTCompStressSteel> CreateBar() const override;
};

class TCaZCTLoopStressSteelAnalysis_Vert : public TCaZCTStressSteelAnalysis {
public:
    TCaZCTLoopStressSteelAnalysis_Vert() : TCaZCTStressSteelAnalysis("环式纵向受力筋") {}
    std::string GetBarCode(bool) const override { return "纵向受力筋"; }
    std::unique_ptr<TCaZCTCompStressSteel> CreateBar() const override;
};

class TCaZCTSideStressSteelAnalysis : public TCaZCTBaseSteelAnalysis {
public:
    TCaZCTSideStressSteelAnalysis();
    std::string GetExample() const override { return "B12@100或12B14"; }
    // One item per part round the cap's outline shrunk by the cover, its
    // formula by the reinforcement form; spaced parts give none while both
    // bend settings are "0". Always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* Steels,
                          std::string_view Text) override;
};

// The five analysers in the steel analysis factory; idempotent.
void RegisterZCTSteelAnalysisClasses();
