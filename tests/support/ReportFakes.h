/*
 * Lets report code run on a project's component list through a small view and adapter pair. The
 * adapter creates and owns the view, and its Prepare hands the project over as the view's owner
 * object; DataBind then fills the rows from that project. The view must therefore exist before
 * Prepare runs, and the rows reflect the list as it stood at the last bind.
 */
#pragma once
// A stand-in for the quantity report's adapter: caption "工程量", data set
// "dstEstimatingRow", one row per component of the project's component list,
// "ItemIndex" the record number from 1. Register it with
// GetReportDataAdapterFactory().RegisterClass(TFakeEstimatingAdapter::StaticClassInfo()).
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvld::test {

class TFakeEstimatingView : public TBaseDataView {
    KVLD_CLASS(TFakeEstimatingView, TBaseDataView)

public:
    int DataBind() override
    {
        // Clearing first makes a repeated bind replace the rows: three components bound twice
        // leave three rows, not six.
        FRows.clear();
        // With no owner, or one that is not a project, the list stays null, the loop is skipped
        // and the bind still returns 0 with no rows.
        auto* project = dynamic_cast<TCaProject*>(GetOwnerObject());
        TCaComponentList* list = project ? project->GetComponentList() : nullptr;
        for (int i = 0; list && i < list->GetCount(); ++i)
            FRows.push_back(list->GetItem(i));
        ++FBinds;
        return 0;
    }
    int FBinds = 0;
};

class TFakeEstimatingAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TFakeEstimatingAdapter, TCaBaseReportDataAdapter)

public:
    std::string GetCaption() const override { return "工程量"; }
    void GetFieldValue(std::string_view FieldName, TVariant& Value) override
    {
        if (SameText(FieldName, "ItemIndex")) {
            Value = GetDataSet().GetRecNo() + 1;
            return;
        }
        TCaBaseReportDataAdapter::GetFieldValue(FieldName, Value);
    }
    TFakeEstimatingView* FakeView() const { return FView.get(); }
    using TCaBaseReportDataAdapter::DictFieldOf;

protected:
    void Prepare() override { FView->SetOwnerObject(GetProject()); }
    std::string GetDataSetName() const override { return "dstEstimatingRow"; }
    IThunderDataView* CreateView() override
    {
        // The adapter keeps ownership and the caller gets a plain pointer; another call destroys
        // the earlier view, so pointers from FakeView must be fetched again.
        FView = std::make_unique<TFakeEstimatingView>();
        return FView.get();
    }

private:
    std::unique_ptr<TFakeEstimatingView> FView;
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TFakeEstimatingView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TFakeEstimatingAdapter, TCaBaseReportDataAdapter,
                         kvld::NewOnHeap<kvld::test::TFakeEstimatingAdapter>, {})
