#pragma once
// The parts of a report template: the user data set a band walks record by
// record, the bands, and the objects printed on them (texts, named pictures,
// the cross view whose cells an adapter adds before it prints). Positions and
// sizes are millimetres from the band's top left corner.
#include "Platform/Core/kvldVariant.h"
#include "Platform/Graphics/kvldReportPage.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

class TBitmap32;
class TReportUserDataSet;

// A component of a report page; hidden ones are not printed.
class TReportComponent {
public:
    virtual ~TReportComponent() = default;
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    TReportBounds& Bounds() { return FBounds; }
    const TReportBounds& Bounds() const { return FBounds; }

private:
    bool FVisible = true;
    std::string FName;
    TReportBounds FBounds;
};

// A text object: its text may hold expressions in square brackets, a report
// variable "[工程量_名称]", a field of a data set "[dstEstimatingRow."Name"]" or
// the page numbers "[Page#]" and "[TotalPages#]".
class TReportText : public TReportComponent {
public:
    std::string FText;
    double FFontSize = 9;
    bool FBold = false;
    bool FFrame = false;
    TTextAlign FAlign = TTextAlign::Left;
    // Grows downwards to hold its wrapped text; its band grows with it and the
    // band's other framed texts reach the band's new foot.
    bool FStretch = false;
};

// A picture object; an adapter puts a bitmap into it before its band prints.
class TReportPictureView : public TReportComponent {
public:
    const std::shared_ptr<const TBitmap32>& GetPicture() const { return FPicture; }
    void SetPicture(std::shared_ptr<const TBitmap32> Picture) { FPicture = std::move(Picture); }

private:
    std::shared_ptr<const TBitmap32> FPicture;
};

// A cross-tab: each added cell carries the values of its row headers, the value
// of its column header and its own value, kept in the order of adding. It
// prints as a table: one line per distinct row header values, one column per
// distinct column value, both in the order of first adding.
class TReportCrossView : public TReportComponent {
public:
    struct TCell {
        std::vector<TVariant> FRowValues;
        TVariant FColumnValue;
        TVariant FCellValue;
    };
    void AddValue(std::vector<TVariant> RowValues, TVariant ColumnValue, TVariant CellValue)
    {
        FCells.push_back({std::move(RowValues), std::move(ColumnValue), std::move(CellValue)});
    }
    const std::vector<TCell>& GetCells() const { return FCells; }
    void ClearValues() { FCells.clear(); }

    double FColumnWidth = 20;
    double FRowHeight = 6;
    double FFontSize = 9;

private:
    std::vector<TCell> FCells;
};

enum class TBandKind { ReportTitle, PageHeader, MasterData, ReportSummary, PageFooter };

// A band and the objects on it, in template order.
class TReportBand : public TReportComponent {
public:
    explicit TReportBand(TBandKind Kind) : FKind(Kind) {}
    TBandKind GetKind() const { return FKind; }
    std::vector<std::unique_ptr<TReportComponent>>& Objects() { return FObjects; }
    const std::vector<std::unique_ptr<TReportComponent>>& Objects() const { return FObjects; }

private:
    TBandKind FKind;
    std::vector<std::unique_ptr<TReportComponent>> FObjects;
};

// The master data band: printed once per record of its data set.
class TReportMasterData : public TReportBand {
public:
    TReportMasterData() : TReportBand(TBandKind::MasterData) {}
    TReportUserDataSet* GetDataSet() const { return FDataSet; }
    void SetDataSet(TReportUserDataSet* DataSet) { FDataSet = DataSet; }
    // The data set's name as the template gives it.
    std::string FDataSetName;

private:
    TReportUserDataSet* FDataSet = nullptr;
};

// The data set a template's band walks: its name (the one the template uses),
// the current record number from 0, an end flag and the values of its fields,
// both asked of its owner.
class TReportUserDataSet {
public:
    // Answers whether the data set stands past its last record.
    using TCheckEofEvent = std::function<bool(const TReportUserDataSet& DataSet)>;
    // Fills Value with the field VarName of the current record.
    using TGetValueEvent = std::function<void(std::string_view VarName, TVariant& Value)>;

    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    int GetRecNo() const { return FRecNo; }
    void First() { FRecNo = 0; }
    void Next() { ++FRecNo; }
    // At its end without an event to ask.
    bool Eof() const { return !OnCheckEof || OnCheckEof(*this); }

    TCheckEofEvent OnCheckEof;
    TGetValueEvent OnGetValue;

private:
    std::string FName;
    int FRecNo = 0;
};

} // namespace kvld
