#pragma once
// The long bars of a beam definition written in one fixed form each: two rows
// of one group (6C25 4/2, 6C25 4/(-2), 6C25 (-2)/4), two groups (2C25+2C22),
// two groups over a second row (2C25+2C22(-2)/4C25), and top bars with their
// erection bars (2C25+(2A12)). Each fills the definition's items from its
// form only; the check of a notation stays with the pattern alone.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string_view>

// 6C25 4/2: the rows under the parameter's code.
class TCaGirderSteelAnalysis8 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis8(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    TCaGirderSteelAnalysis8(std::string_view SubClass, std::string_view SteelKind, std::string_view Pattern);
    // The two row counts written after the blank; false when they are not there.
    virtual bool CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const;
    // The code of the first row's item.
    virtual std::string_view FirstCode(std::string_view Code) const { return Code; }
};

// 6C25 4/(-2): the rows as bottom through bars, the second not anchored.
class TCaGirderSteelAnalysis11 : public TCaGirderSteelAnalysis8 {
public:
    explicit TCaGirderSteelAnalysis11(std::string_view SubClass = "框架梁");

protected:
    TCaGirderSteelAnalysis11(std::string_view SubClass, std::string_view Pattern);
    bool CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const override;
    std::string_view FirstCode(std::string_view) const override;
};

// 6C25 (-2)/4: as 6C25 4/(-2) with the unanchored row first.
class TCaGirderSteelAnalysis12 : public TCaGirderSteelAnalysis11 {
public:
    explicit TCaGirderSteelAnalysis12(std::string_view SubClass = "框架梁");

protected:
    bool CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const override;
};

// 2C25+2C22: one item per group.
class TCaGirderSteelAnalysis9 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis9(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};

// 2C25+2C22(-2)/4C25: the two groups of the first row and the second row's
// group as bottom through bars.
class TCaGirderSteelAnalysis13 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis13(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};

// 2C25+(2A12): the top bars under the parameter's code and the erection bars
// "架立筋" lapped to them by the project's calculation settings.
class TCaGirderSteelAnalysis7 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis7(std::string_view SubClass = "框架梁");
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
};
