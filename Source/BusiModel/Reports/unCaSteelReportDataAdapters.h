#pragma once
// The report data adapters of the steel reports, each over one steel report
// view of its own: "钢筋统计汇总表" (grade and diameter), "钢筋接头汇总表"
// (joints), "预埋件" (embedded parts) and "植筋" (planted bars) fill the
// template's cross view; every one answers the project's name and
// compilation date.
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include <memory>
#include <string>
#include <string_view>

class TCaEmbeddedPartsReportView;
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
