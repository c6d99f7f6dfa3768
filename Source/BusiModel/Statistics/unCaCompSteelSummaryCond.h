#pragma once
// The grouping key of a steel summary: a short ordered list of name=value texts
// computed from one bar item (grade, diameter band, pile and slanted member).
// Two bars belong to one summary exactly when their keys are equal. The
// diameter enters the key as a band text such as 20以内 or 20以外.
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class ICaSteelSummaryItem;

// The grade text of a grade letter ("C" gives "HRB400(C)"); empty for another.
std::string SteelGradeText(std::string_view Letter);
// The grade group of a letter ("C", "CF", "D" give "HRB400(C) HRBF400(CF) RRB400(D)").
std::string SteelGradeGroupText(std::string_view Letter);

// One diameter band in millimetres; a band whose High is not above its Low is
// open upwards.
struct TCaDiameterRangeChecker {
    double Low = 0;
    double High = 0;
    bool Contains(double X) const { return High > Low ? Low < X && X <= High : X > Low; }
};

class TCaBaseSteelSumCond : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBaseSteelSumCond, TCaPersistentBaseItem)

public:
    // The built-in bands of the four grade groups.
    TCaBaseSteelSumCond();

    TStringList& GetCondList() { return FConds; }
    void AddRange(std::string_view Group, int Low, int High);
    // The text of the first band of the group that holds the diameter: Low and
    // "以外" for a band above a bound, else High and "以内"; empty when none.
    std::string GetRangeText(std::string_view Group, double Diameter) const;
    // The value of the entry the index (0 to 4) names; false above 4.
    bool GetCondValue(int Index, std::string& Text) const;
    // The same entries in the same order.
    virtual bool SameCondition(TCaBaseSteelSumCond* Other);
    virtual void FillFromSteel(ICaSteelSummaryItem* Steel) = 0;

    // Never a file of its own: raise "方法未实现！".
    bool GetIsModified() const { return false; }
    std::string GetFileName() const;
    void SaveToFolder(std::string_view Folder);
    void LoadFromFile(std::string_view File);
    void BackupFiles(std::string_view Folder);

    // <SC CData=".." SCType=".."/>
    std::string GetElementName() override { return "SC"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    TStringList FConds;
    kvld::PageVector<kvld::PageString> FRangeGroups;
    kvld::PageVector<TCaDiameterRangeChecker> FRanges;
};

class TCaDefaultSteelSumCond : public TCaBaseSteelSumCond {
    KVLD_CLASS(TCaDefaultSteelSumCond, TCaBaseSteelSumCond)

public:
    // 倾斜构件, 钢筋级别, 钢筋直径 and 桩构件 of the bar, in this order.
    void FillFromSteel(ICaSteelSummaryItem* Steel) override;
};

// The condition names by index.
inline constexpr std::string_view kSteelSumCondNames[] = {"钢筋级别", "钢筋直径", "桩构件", "倾斜构件", "上部或下部"};
