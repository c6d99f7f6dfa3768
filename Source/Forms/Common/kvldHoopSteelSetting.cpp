#include "Forms/Common/kvldHoopSteelSetting.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

namespace kvld {

namespace {

constexpr const char* kOtherHoop = "其它箍筋";
constexpr const char* kDefaultFigure = "8002";

template <class T> std::unique_ptr<T> CreateOf(const TClassInfo& Class)
{
    std::unique_ptr<TObject> made(Class.FFactory ? Class.FFactory() : nullptr);
    if (dynamic_cast<T*>(made.get()))
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    return nullptr;
}

} // namespace

THoopSteelSetting::THoopSteelSetting(TCaSteelStore* Store)
    : FStore(Store ? *Store : GetSteelStore()), FWorking(MakeObject<TCaCompSteelList>()),
      FRowClass(&TCaCompSteel::StaticClassInfo())
{
}

THoopSteelSetting::~THoopSteelSetting() = default;

void THoopSteelSetting::SetSteelList(TCaBaseSteelList* Source)
{
    FSource = Source;
    FWorking = Source ? CreateOf<TCaBaseSteelList>(Source->ClassInfo()) : nullptr;
    if (!FWorking)
        FWorking = MakeObject<TCaCompSteelList>();
    if (!Source)
        return;
    for (int i = 0; i < Source->GetCount(); ++i) {
        TCaBaseSteel* row = Source->EntryAt(i);
        FRowClass = &row->ClassInfo();
        if (row->GetSteelOwner() != soOther)
            continue;
        if (auto copy = CreateOf<TCaBaseSteel>(row->ClassInfo())) {
            copy->Assign(row);
            Append(std::move(copy));
        }
    }
}

int THoopSteelSetting::RowCount() const { return FWorking->GetCount(); }

TCaBaseSteel* THoopSteelSetting::Row(int Index) const { return FWorking->EntryAt(Index); }

std::unique_ptr<TCaBaseSteel> THoopSteelSetting::NewRow() const
{
    auto row = CreateOf<TCaBaseSteel>(*FRowClass);
    return row ? std::move(row) : MakeObject<TCaCompSteel>();
}

int THoopSteelSetting::AddNew()
{
    auto row = NewRow();
    const std::string code = FWorking->MakeUniqueCode(kOtherHoop);
    row->SetCode(code);
    row->SetName(code);
    row->SetSteelPicNum(kDefaultFigure);
    row->SetSteelOwner(soOther);
    row->SetOrgCode(kOtherHoop);
    row->SetSteelType(sstHoop);
    row->SetSteelBelong("箍筋");
    if (TCaSysStoreSteel* figure = FStore.FindByCode(kDefaultFigure)) {
        row->SetSteelFormula(figure->GetFormula());
        if (TCaSteelStoreShapeNoteList* notes = figure->GetSteelCanvas()->GetSteelNoteShapeList())
            for (int i = 0; i < notes->GetCount(); ++i)
                if (TCaSteelStoreShapeNote* note = notes->Notes(i); note && note->GetIsVariable())
                    row->GetSteelParamList().SetParam(note->GetText(), note->GetText());
    }
    return Append(std::move(row));
}

int THoopSteelSetting::Append(std::unique_ptr<TCaBaseSteel> Row)
{
    Row->SetOwner(FWorking.get());
    const int index = FWorking->Add(Row.get());
    Row.release();
    return index;
}

int THoopSteelSetting::Copy(int Index)
{
    TCaBaseSteel* source = Row(Index);
    if (!source)
        return -1;
    auto row = NewRow();
    row->Assign(source);
    return Append(std::move(row));
}

int THoopSteelSetting::Delete(int Index)
{
    if (!Row(Index))
        return -1;
    FWorking->Delete(Index);
    return std::min(Index, RowCount() - 1);
}

void THoopSteelSetting::SetPicture(int Index, std::string_view Name, std::string_view Formula)
{
    if (TCaBaseSteel* row = Row(Index)) {
        row->SetSteelPicNum(Name);
        row->SetSteelFormula(Formula);
    }
}

void THoopSteelSetting::Apply(std::string_view Category, std::string_view SubClass)
{
    for (int i = 0; i < RowCount(); ++i) {
        TCaBaseSteel* row = Row(i);
        // The notation may bring a formula of its own; the figure's stays.
        const std::string formula = row->GetSteelFormula();
        ApplySteelNotation(SteelAnalysisList(), Category, SubClass, FWorking.get(), row->GetSteelInfo(),
                           row->GetCode());
        row->SetSteelFormula(formula);
    }
    if (FSource)
        FSource->LoadOtherSteels(FWorking.get());
}

std::string THoopSteelSetting::SelectedSteelIndex() const
{
    std::string text;
    for (int i = 0; i < RowCount(); ++i)
        text += (i ? "," : "") + Row(i)->GetSteelPicNum();
    return text;
}

} // namespace kvld
