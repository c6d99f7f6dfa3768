#pragma once
// The erection bars of a beam ("架立筋"): the top bars of a span between the
// support bars of its two ends. Checks their notations, fills the erection
// item of a beam definition, and builds the erection bars of every span of a
// drawn beam that the support bars' reach leaves room in.
#include "BusiModel/SteelCalc/kvldGirderSpanAnalysis.h"

#include <string>
#include <string_view>

class TCaGirderLable;

class TCaGirderAuxiliarySteelAnalysis : public kvld::TGirderSpanAnalysis {
public:
    explicit TCaGirderAuxiliarySteelAnalysis(std::string_view SubClass = "框架梁");

    // Builds the erection bars for the erection-bar class and still answers
    // false: the other analysers of the beam type get their turn.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // The erection analyser of another beam-like kind.
    TCaGirderAuxiliarySteelAnalysis(std::string_view Category, std::string_view SubClass);
    // The bar class the bars are made of.
    virtual std::string_view ErectionClassName() const { return "TCaGirderCompAuxiliarySteel"; }
    // A new erection bar of the row in the span, into the walk's bar list.
    virtual void AddErectionBar(int Row, int Span, std::string_view Diameter, std::string_view Grade);

private:
    void CreateSpanErectionBars(TCaGirderLable& Lable);
    void CreateErectionBar(int Row, int Span, std::string_view Diameter, std::string_view Grade);
};
