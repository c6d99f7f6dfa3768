#pragma once
// The report data adapters of the steel reports, each over one steel report
// view of its own: "钢筋明细表" (the bars of every component) and
// "钢筋形状统计明细表" (bars of equal shape) print each row's grade icon;
// "钢筋统计汇总表" (grade and diameter), "钢筋接头汇总表" (joints), "预埋件"
// (embedded parts) and "植筋" (planted bars) fill the template's cross view;
// every one answers the project's name and compilation date.
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaEmbeddedPartsReportView;
class TCaSteelReportViewSteelList;
class TCaSteelReportViewSteelShapeStatList;
class TCaPlantingBarReportView;
class TCaSteelSUMofJointReportView;
class TCaSteelSummaryReportView;

// What the steel adapters share: "ProjectName" (the view's name) and
// "PrjDate" (the view's compilation date, a date number); and, for those that
// fill a cross view, the cross view hidden when the view has no rows and
// otherwise given the cells of the rows.
class TCaSteelReportAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TCaSteelReportAdapter, TCaBaseReportDataAdapter)

public:
    void GetFieldValue(std::string_view FieldName, kvld::TVariant& Value) override;
    // Fills the cross view given when Sender is it.
    void BeforePrint(kvld::TReportComponent* Sender) override;

protected:
    virtual double GetViewBzDate() const = 0;
    // The cells of the view's rows; nothing in the base.
    virtual void AddCells(kvld::TReportCrossView& /*Cross*/) {}
    // Gives the view the project.
    void Prepare() override;
};

// The bar lists: their levels, rows whose exact single length is above
// 0.001 m (0.0011 m prints though it reads 0.001 rounded), and the grade icon
// of the row put into the picture "Pic_SteelLevel" and its stored bar figure
// drawn into "Pic_SteelPic" before each row's band prints.
class TCaSteelListAdapterBase : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaSteelListAdapterBase, TCaSteelReportAdapter)

public:
    bool UsesPictures() const override { return true; }
    void BeforePrint(kvld::TReportComponent* Sender) override;

protected:
    // The number of the report grouping list of the levels (7 or 8).
    explicit TCaSteelListAdapterBase(int GroupNumber, bool CentrePicture) :
        FGroupNumber(GroupNumber), FCentrePicture(CentrePicture)
    {
    }
    void Prepare() override;
    virtual void SetLevels(const std::vector<std::string>* Levels) = 0;
    // The row's single length in m, unrounded.
    virtual std::optional<double> SingleLengthOf(TObject* Row) const = 0;

private:
    int FGroupNumber;
    bool FCentrePicture;
};

class TCaSteelListAdapter : public TCaSteelListAdapterBase {
    KVLD_CLASS(TCaSteelListAdapter, TCaSteelListAdapterBase)

public:
    TCaSteelListAdapter();
    ~TCaSteelListAdapter() override;

    std::string GetCaption() const override { return "钢筋明细表"; }
    TCaSteelReportViewSteelList* GetListView() const { return FView.get(); }

protected:
    std::string GetDataSetName() const override { return "dstSteelList"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    void SetLevels(const std::vector<std::string>* Levels) override;
    std::optional<double> SingleLengthOf(TObject* Row) const override;
    // The dictionary's field of the variable, read from the current row.
    void DataSetGetValue(std::string_view VarName, kvld::TVariant& Value) override;

private:
    std::unique_ptr<TCaSteelReportViewSteelList> FView;
};

// Answers "PrjName" (the project's name) besides "PrjDate".
class TCaSteelShapeStatListAdapter : public TCaSteelListAdapterBase {
    KVLD_CLASS(TCaSteelShapeStatListAdapter, TCaSteelListAdapterBase)

public:
    TCaSteelShapeStatListAdapter();
    ~TCaSteelShapeStatListAdapter() override;

    std::string GetCaption() const override { return "钢筋形状统计明细表"; }
    void GetFieldValue(std::string_view FieldName, kvld::TVariant& Value) override;
    TCaSteelReportViewSteelShapeStatList* GetShapeView() const { return FView.get(); }

protected:
    std::string GetDataSetName() const override { return "dstSteelShapeStatList"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    void SetLevels(const std::vector<std::string>* Levels) override;
    std::optional<double> SingleLengthOf(TObject* Row) const override;

private:
    std::unique_ptr<TCaSteelReportViewSteelShapeStatList> FView;
};

class TCaSteelSummaryAdapter : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaSteelSummaryAdapter, TCaSteelReportAdapter)

public:
    TCaSteelSummaryAdapter();
    ~TCaSteelSummaryAdapter() override;

    std::string GetCaption() const override { return "钢筋统计汇总表"; }
    bool UsesCrossTab() const override { return true; }
    TCaSteelSummaryReportView* GetSummaryView() const { return FView.get(); }

protected:
    // The view reads the project's steel summaries.
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstSteelSummary"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    // Per row and diameter: the row's name, total and grade, the diameter, the weight.
    void AddCells(kvld::TReportCrossView& Cross) override;

private:
    std::unique_ptr<TCaSteelSummaryReportView> FView;
};

class TCaSteelSUMofJointAdapter : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaSteelSUMofJointAdapter, TCaSteelReportAdapter)

public:
    TCaSteelSUMofJointAdapter();
    ~TCaSteelSUMofJointAdapter() override;

    std::string GetCaption() const override { return "钢筋接头汇总表"; }
    bool UsesCrossTab() const override { return true; }
    TCaSteelSUMofJointReportView* GetJointView() const { return FView.get(); }

protected:
    // The view reads the project's steel summaries and takes a row only when
    // one of its diameters has joints.
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstSumofJoint"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    // Per row and diameter: the joint kind, floor and sub-class, the diameter, the count.
    void AddCells(kvld::TReportCrossView& Cross) override;

private:
    std::unique_ptr<TCaSteelSUMofJointReportView> FView;
};

class TCaEmbeddedPartsAdapter : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaEmbeddedPartsAdapter, TCaSteelReportAdapter)

public:
    TCaEmbeddedPartsAdapter();
    ~TCaEmbeddedPartsAdapter() override;

    std::string GetCaption() const override { return "预埋件"; }
    bool UsesCrossTab() const override { return true; }
    TCaEmbeddedPartsReportView* GetEmbeddedView() const { return FView.get(); }

protected:
    std::string GetDataSetName() const override { return "dstEmbeddedparts"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    // Per row: its floor and sub-class, "个数", the count.
    void AddCells(kvld::TReportCrossView& Cross) override;

private:
    std::unique_ptr<TCaEmbeddedPartsReportView> FView;
};

class TCaPlantingBarAdapter : public TCaSteelReportAdapter {
    KVLD_CLASS(TCaPlantingBarAdapter, TCaSteelReportAdapter)

public:
    TCaPlantingBarAdapter();
    ~TCaPlantingBarAdapter() override;

    std::string GetCaption() const override { return "植筋"; }
    bool UsesCrossTab() const override { return true; }
    TCaPlantingBarReportView* GetPlantingView() const { return FView.get(); }

protected:
    std::string GetDataSetName() const override { return "dstPlantingBar"; }
    IThunderDataView* CreateView() override;
    double GetViewBzDate() const override;
    // Per row, grade and diameter: the floor and sub-class, the grade and
    // diameter as one column heading ("HRB400(C) 12"), the count.
    void AddCells(kvld::TReportCrossView& Cross) override;

private:
    std::unique_ptr<TCaPlantingBarReportView> FView;
};
