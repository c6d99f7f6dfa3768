#pragma once
// The side bars of a beam: G for structural side bars ("侧面构造筋"), N for
// torsion side bars ("侧面受扭筋"), then count, grade and diameter (G4A12).
// TCaGirderSteelAnalysis2 checks them (a notation without the letter counts
// as G), fills the structural side-bar item of a definition and builds the
// side bars of a drawn beam span by span, continued over the supports by the
// project's side-bar rules; TCaGirderSteelAnalysis1 fills the torsion item of
// frame-beam definitions and is never asked to check.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseGirderCompSteel;
class TCaCompSingleSteelList;
class TCaCompSteelInfo;
class TCaCompSteelInfoList;
class TCaGirderLableList;

class TCaGirderSteelAnalysis2 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis2(std::string_view SubClass = "框架梁");
    ~TCaGirderSteelAnalysis2() override;

    std::string GetErrorMessage() const override;
    // The base check, and once more with "G" in front of a text without a letter.
    bool Check(std::string& Notation, std::string& Message) override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // The side bars of the labels, for the kinds "侧面受扭筋" and "侧面构造筋";
    // the class follows the letter of each notation.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

private:
    struct TSideEntry {
        std::unique_ptr<TCaCompSteelInfoList> Bars;
        char Letter = 'N';
    };

    void CollectSideNotations(TCaGirderLableList& Lables);
    void BuildSideBarsFrom(int Start);
    TCaBaseGirderCompSteel* CreateSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info);
    // The first untaken bar of the span's entry equal to Info, now taken.
    bool TakeSameSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info, int Span);
    bool BreaksAt(const TCaBaseGirderCompSteel& Bar, std::string_view Rule) const;
    int LastSpan() const { return static_cast<int>(FEntries.size()) - 1; }

    // Per call.
    TObject* FComponent = nullptr;
    TCaCompSingleSteelList* FSteelList = nullptr;
    bool FFrame = false;
    std::vector<TSideEntry> FEntries;
    std::string FThroughRule;
    std::string FInSituRule;
    bool FContinue = false;
    int FIndex = 0;
};

class TCaGirderSteelAnalysis1 : public TCaBaseSteelAnalysis {
public:
    TCaGirderSteelAnalysis1();

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};
