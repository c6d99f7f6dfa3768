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

class TCaBaseCompSteel;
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

protected:
    struct TSideEntry {
        std::unique_ptr<TCaCompSteelInfoList> Bars;
        char Letter = 'N';
    };
    // The side bars of another beam-like kind.
    TCaGirderSteelAnalysis2(std::string_view Category, std::string_view SubClass);
    // The rules of the bars of the collective label and of a span label at a
    // support (FThroughRule, FInSituRule).
    virtual void ReadSupportRules();
    // A new bar of the entry's letter for the bar item, numbered FIndex, over
    // no span yet, in FSteelList.
    virtual TCaBaseCompSteel* MakeSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info);
    // What CreateCompSteels answers once bars were looked for.
    virtual bool AnswerAfterBuild() const { return !FEntries.empty(); }

    // Per call.
    TObject* FComponent = nullptr;
    TCaCompSingleSteelList* FSteelList = nullptr;
    std::string FThroughRule;
    std::string FInSituRule;
    int FIndex = 0;

private:
    void CollectSideNotations(TCaGirderLableList& Lables);
    void BuildSideBarsFrom(int Start);
    TCaBaseCompSteel* CreateSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info);
    // The first untaken bar of the span's entry equal to Info, now taken.
    bool TakeSameSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info, int Span);
    bool BreaksAt(const TCaBaseCompSteel& Bar, std::string_view Rule) const;
    int LastSpan() const { return static_cast<int>(FEntries.size()) - 1; }

    std::vector<TSideEntry> FEntries;
    bool FContinue = false;
};

class TCaGirderSteelAnalysis1 : public TCaBaseSteelAnalysis {
public:
    TCaGirderSteelAnalysis1();

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};
