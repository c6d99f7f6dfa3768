#pragma once
// The notation analysers of concrete strip footings ("砼条基"): the main-bar
// and distribution-bar notations are checked item by item, and turned into
// bars that carry how the footing meets the strip footings around it. They
// never claim a notation, so every analyser of the footing sees each one.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaComponent;
struct TZCTSteelInfo;

class TCaTTJBaseSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaTTJBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern);

    // The kind word, "信息格式有误，正确格式如" and the example.
    std::string GetErrorMessage() const override;
    // Every item of every group; a group stops at its first failing item and
    // the message is that of the last group that failed.
    bool Validate(std::string_view Text, std::string& Message) const override;
    virtual std::string GetExample() const = 0;
    // The count, diameter and spacing of one item.
    virtual bool CheckBarInfo(const TZCTSteelInfo& Item, std::string& Message) const;
};

class TCaTTJStressSteelAnalysis : public TCaTTJBaseSteelAnalysis {
public:
    TCaTTJStressSteelAnalysis();
    std::string GetExample() const override;
    // A "纵向受力筋" and a "横向受力筋" bar per item: bottom bars of the first
    // group, top bars of the others; answers false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Notation) override;
};

class TCaTTJDistributeSteelAnalysis : public TCaTTJBaseSteelAnalysis {
public:
    TCaTTJDistributeSteelAnalysis();
    std::string GetExample() const override;
    bool ApplyToSteelList(std::string_view, std::string_view, TObject*) override { return false; }
    // Single bars per item of every group, counted by the spacing across the
    // footing width or given by the count; answers false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Notation) override;
    // A new distribution bar owned by the list; nullptr without a list.
    virtual TCaBaseCompSteel* NewBar(TObject* List) const;
};

namespace kvld {

// The setting "条形基础边缘第一根钢筋距基础边的距离" for a spacing: a number,
// "BHC" for the footing's cover, or an expression over "S" and "MIN"; 0
// when it does not evaluate.
double StripEdgeDistance(TCaComponent& Footing, double Spacing);

} // namespace kvld

// Both analysers in the steel analysis factory; idempotent.
void RegisterTTJSteelAnalysisClasses();
