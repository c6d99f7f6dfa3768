#pragma once
// The hoop formula table of a project (file "箍筋公式.xml" in the folder of the
// steel calculation rules; the program keeps a system copy of the same form):
// the hoops of every hoop layout, and the lengths copied into closed hoops
// (DoubleSteelLength) and single-leg ties (SingleSteelLength).
#include "BusiModel/Steel/unCaSteelHoopFormula.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class TCaSteelHoopFormulaList : public kvld::TSettingsDocumentList<TCaSteelHoopFormula> {
    KVLD_CLASS(TCaSteelHoopFormulaList, TCaDefaultBaseItemList)

public:
    TCaSteelHoopFormulaList() = default;

    std::string GetSingleSteelLength() const { return FSingleSteelLength; }
    void SetSingleSteelLength(std::string_view Value) { FSingleSteelLength = Value; }
    std::string GetDoubleSteelLength() const { return FDoubleSteelLength; }
    void SetDoubleSteelLength(std::string_view Value) { FDoubleSteelLength = Value; }

    // Only hoop formula rows join the table: anything else answers -1.
    int Add(TObject* Item) override;
    // Rows only (anything else is not inserted); an index outside the table
    // appends.
    void Insert(int Index, TObject* Item) override;
    // The two lengths, then a copy of every row of another table.
    void Assign(TObject* Source) override;

    // The first row of the layout (limbs, type number) with the code and the
    // line steel number, all compared without ASCII case. A number beyond the
    // rows of the limb count takes the nearest end of their range.
    TCaSteelHoopFormula* FindFormula(std::string_view Limbs, std::string_view TypeNum, std::string_view Code,
                                     std::string_view LineSteelNum) const;
    // The side and depth formulas (BF, HF) of the layout's hoop for a side of
    // LineSteelNum bars, false without a row. A side of more bars than the
    // limb count's rows hold takes its largest row on the side's own spacing:
    // the divisor of the row's "/(n - 1)*k" becomes the side's spaces, every
    // inner hoop of five legs or more keeps the k spaces it holds, and the
    // inner hoops of four legs keep the legs spread over the side in thirds,
    // round((n - 1) / 3) spaces from each corner to the nearest inner leg
    // (k = n - 1 less twice that for the first layout, once for the second).
    // A row whose text is edited out of that form is taken as it is.
    bool FormulaTexts(std::string_view Limbs, std::string_view TypeNum, std::string_view Code,
                      std::string_view LineSteelNum, std::string& BSide, std::string& HSide) const;
    // The largest and smallest integer line steel number of the limb count's
    // rows; -1 and INT32_MAX when none.
    void GetLineSteelNumRange(std::string_view Limbs, std::int32_t& Largest, std::int32_t& Smallest) const;

    static constexpr const char* GetStorageFileName() { return "箍筋公式.xml"; }
    static constexpr const char* GetStorageTag() { return "SHFList"; }
    // Replaces the rows with the file's: 0 when read, -1 when the file is
    // missing (no rows then) or damaged: broken, of another root or with a row
    // lacking a required text; a damaged file is reported and the rows stay.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "SHFList" (SSL, DSL), one "SteelHoopFormula" per row; an empty table
    // leaves the damaged file it last failed to read as it is.
    int SaveToFile(const std::filesystem::path& FileName) override;

private:
    std::string FSingleSteelLength;
    std::string FDoubleSteelLength;
    // The damaged file of the last failed read; empty after a successful one.
    std::string FUnreadFile;
};

// The hoop formula table of the open project; nullptr without one.
TCaSteelHoopFormulaList* GetCurSteelHoopFormulaList();

// The program's own table, made on first use; start-up loads it from the
// program's steel data (LoadSteelRuleFiles). Projects copy it when their rule
// folder has none.
TCaSteelHoopFormulaList& GetSystemSteelHoopFormulaList();
