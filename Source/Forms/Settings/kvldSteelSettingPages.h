#pragma once
// What the steel setting pages of the navigator decide, without their widgets:
// "比重设置" (unit weights), "弯钩设置" (bend hooks), "箍筋设置" (hoop limb
// combinations) and "搭接设置" (laps). Each page edits the project's list in
// place through its data view and provider: the provider's before-set event
// checks a typed value (refusing it with the page's message), the restore
// takes the shipped defaults. A restore reads the shipped file into a list of
// its own first, so a damaged default file leaves the project's rows alone.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TBaseDataView;
class TCaBendHookSettingList;
class TCaConnectSettingList;
class TCaConnectSettingView;
class TCaHoopSettingList;
class TCaSteelProportionList;
class TObject;
class TThunderDataProvider;

namespace kvld {

// The bind/refresh/clear trio every steel setting page shares.
class TSteelSettingPage {
public:
    virtual ~TSteelSettingPage();
    TSteelSettingPage(const TSteelSettingPage&) = delete;
    TSteelSettingPage& operator=(const TSteelSettingPage&) = delete;

    TBaseDataView& View() const { return *FView; }
    TThunderDataProvider& Provider() const { return *FProvider; }
    const std::filesystem::path& File() const { return FFile; }
    // The view re-bound, the grid (when one is linked) repainted.
    void RefreshGrid() const;
    // No rows and no list: the project goes away.
    void ClearView();
    TObject* RowObject(int Row) const;

protected:
    TSteelSettingPage(std::unique_ptr<TBaseDataView> View, std::initializer_list<const char*> Fields);
    void BindTo(const std::filesystem::path& File, TObject* List);
    // Asks Text; true for yes.
    static bool Confirm(std::string_view Text);

private:
    std::unique_ptr<TBaseDataView> FView;
    std::unique_ptr<TThunderDataProvider> FProvider;
    std::filesystem::path FFile;
};

// "比重设置": the rows of the chosen steel kind; only "Proportion" is typed.
class TSteelProportionPage : public TSteelSettingPage {
public:
    TSteelProportionPage();

    void BindList(const std::filesystem::path& File, TCaSteelProportionList* List);
    TCaSteelProportionList* List() const;
    // The tab index 0 ... 4 chooses the steel kind; other indexes change nothing.
    void SelectKind(int TabIndex);
    const std::string& Kind() const { return FKind; }
    static bool CanEdit(std::string_view Field) { return Field == "Proportion"; }
    // The row's unit weight differs from its default (shown blue).
    bool IsChanged(int Row) const;
    // Asked; the rows of the current kind back to their defaults.
    bool RestoreDefaults();

private:
    std::string FKind = "普通钢筋";
};

// "弯钩设置": hook lengths for non-seismic and seismic work, numbers above 0.
class TBendHookSettingPage : public TSteelSettingPage {
public:
    TBendHookSettingPage();

    void BindList(const std::filesystem::path& File, TCaBendHookSettingList* List);
    TCaBendHookSettingList* List() const;
    static bool CanEdit(std::string_view Field) { return Field == "NonAnti" || Field == "Anti"; }
    // Asked; the rows of the shipped file when it was read whole. The change
    // is recorded in either case.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);

private:
};

// What the hoop page's ellipsis shows: the hoop figures of a combination.
class IHoopLayoutDialogs {
public:
    virtual void ChooseHoopSteel(const std::string& Caption, const std::string& Limbs) = 0;
    virtual void SelectLimbs(const std::string& Limbs) = 0;

protected:
    ~IHoopLayoutDialogs() = default;
};

// "箍筋设置": limb combinations for pillar hoops (typed, added, deleted) and
// beam hoops (shown only).
class THoopSettingPage : public TSteelSettingPage {
public:
    THoopSettingPage();

    void BindList(const std::filesystem::path& File, TCaHoopSettingList* List);
    TCaHoopSettingList* List() const;
    // "Pillar" or "Girder", one value for every page of the run.
    static const std::string& HoopType();
    void SetHoopType(std::string_view Type);
    bool HasLimb(std::string_view Limb) const;
    bool IsReadOnly(int Row) const;
    // "增加行": a pillar row with an empty combination; its grid row.
    int AddRow();
    // "删除行": asked; the row selected afterwards.
    int DeleteRow(int Row);
    // Asked; the rows of the current type replaced by the shipped ones.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);
    // The ellipsis of a row: the layouts of its combination, nothing written back.
    void ShowLayouts(int Row) const;
    void SetDialogs(IHoopLayoutDialogs* Dialogs) { FDialogs = Dialogs; }

private:
    IHoopLayoutDialogs* FDialogs = nullptr;
};

// "搭接设置": rows grouped by steel grade group; diameters checked against the
// unit-weight table, neighbouring ranges of a group kept contiguous.
class TConnectSettingPage : public TSteelSettingPage {
public:
    TConnectSettingPage();
    ~TConnectSettingPage() override;

    // Weights nullptr: the unit-weight table of the list's settings manager.
    void BindList(const std::filesystem::path& File, TCaConnectSettingList* List,
                  const TCaSteelProportionList* Weights = nullptr);
    TCaConnectSettingList* List() const;
    TCaConnectSettingView& GroupView() const;

    // A lap row of one of the five groups.
    static bool IsSettingRow(const TObject* Row);
    bool IsGroupRow(int Row) const;
    bool CanEdit(int Row) const { return IsSettingRow(RowObject(Row)); }
    // The eight connection-kind columns are picked, not typed.
    static bool IsKindField(std::string_view Field);
    // A setting row's value of Field differs from its shipped twin (shown blue).
    bool IsChanged(int Row, std::string_view Field) const;
    // The group text a group row carries; empty for other rows.
    std::string GroupText(int Row) const;
    // 0 with the text to store, 1 with Message, -1 for a malformed text.
    int CheckDiameterRange(std::string_view Group, const std::string& Text, std::string& Stored,
                           std::string& Message) const;
    // A typed character: false to drop it (letters); "-" becomes "~".
    static bool FilterKey(char32_t& Key, bool IsLetter);
    // Asked; the rows of the shipped file when it was read whole; the change is
    // recorded in either case.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);

private:
    void AdjustNeighbours(TObject* Edited);
    double NeighbourDiameter(std::string_view Kind, double Diameter, int Step) const;

    const TCaSteelProportionList* FWeights = nullptr;
};

} // namespace kvld
