#pragma once
// What the quantity calculation settings page "计算设置" decides without its
// widgets: four grids over the project's base parameters, wall thickness
// table, wall-foundation switches and earthwork parameters, each edited in
// place through its view and provider. A typed value is checked in the
// provider's before-set event and refused with the page's message; the
// earthwork soil type and construction method set the slope values they imply.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TBaseDataView;
class TCaBaseParamSettingList;
class TCaCalcSettingList;
class TCaCalcSettingParam;
class TCaCalcSettingParamList;
class TCaCalcSettingView;
class TCaTabWallSettingList;
class TCaWallThickSettingList;
class TObject;
class TThunderDataProvider;

namespace kvld {

class TCalcSettingFrame {
public:
    enum TPage { BaseParam, WallThick, TabWall, EarthWork, PageCount };

    TCalcSettingFrame();
    ~TCalcSettingFrame();
    TCalcSettingFrame(const TCalcSettingFrame&) = delete;
    TCalcSettingFrame& operator=(const TCalcSettingFrame&) = delete;

    // The lists are the project's: none is owned. The change flags are cleared.
    void BindSettings(const std::filesystem::path& File, TCaCalcSettingList* Settings,
                      TCaCalcSettingParamList* Params);
    // No rows and no lists: the project goes away.
    void ClearBinding();
    // Every view re-bound and its grid repainted.
    void RefreshGrids() const;

    TBaseDataView& View(TPage Page) const;
    TThunderDataProvider& Provider(TPage Page) const;
    TObject* RowObject(TPage Page, int Row) const;
    const std::filesystem::path& File() const { return FFile; }
    TCaCalcSettingList* Settings() const { return FSettings; }
    TCaCalcSettingParamList* Params() const { return FParams; }
    TCaWallThickSettingList* WallThicks() const { return FWallThicks; }

    int PageIndex() const { return FPageIndex; }
    // The page of a radio button or of the page control, 0 to 3.
    void SetPageIndex(int Page);
    const std::string& ParamType() const { return FParamType; }
    // "土方设置": the parameter type "TF" and the grids refreshed.
    void ShowEarthWork();
    bool BaseParamChanged() const { return FChanged[0]; }
    bool WallThickChanged() const { return FChanged[1]; }
    bool TabWallChanged() const { return FChanged[2]; }

    // "新增": the next wall thickness; answers its data row.
    int AddWallThick();
    // "删除" of a data row: asked; false when nothing was deleted. The flag is
    // set after either answer.
    bool DeleteWallThick(int Row);
    bool CanDeleteWallThick() const;
    // "恢复为默认设置": asked; the current page's rows take their defaults and
    // the change is recorded as kind 11.
    bool RestoreDefaults();
    // btnOKClick: the settings written to the bound file; then, after a
    // change of the three tables, the project recalculated. False when the
    // file could not be written.
    bool Save();
    // btnCancelClick: the settings read again from the bound file.
    bool Reload();

    // Shown texts.
    static std::string BaseParamText(std::string_view Name, std::string_view Value);
    // The value differs from its default (blue).
    bool IsChanged(TPage Page, int Row, std::string_view Field) const;

    // Earthwork cells by data row.
    TCaCalcSettingParam* EarthWorkParam(int Row) const;
    bool EarthWorkCanEdit(int Row, std::string_view Field) const;
    bool EarthWorkReadOnly(int Row, TThunderButtonStyle Style) const;
    // The style the parameter's code has in the shared table, else Style.
    TThunderButtonStyle EarthWorkButtonStyle(int Row, TThunderButtonStyle Style) const;
    std::vector<std::string> EarthWorkPickList(int Row) const;
    // The wall-foundation value cell is a check box but for the pillar spacing.
    bool TabWallIsCheckBox(int Row) const;

    // The fixed pick lists.
    static const std::vector<std::string>& YesNoList();
    static const std::vector<std::string>& WorkFaceMethodList();
    static const std::vector<std::string>& SlopeMethodList();
    static const std::vector<std::string>& SlopeStartList();
    static const std::vector<std::string>& SlopeRatioList();
    static const std::vector<std::string>& WorkFaceWidthList();

    // Closes the grids' editors (the form installs it).
    std::function<void()> OnCloseEditors;

private:
    void InstallChecks();
    // The slope values a new soil type or construction method implies.
    void AfterEarthWorkEdit(std::string_view Code);
    void SetParamValue(std::string_view Code, const std::string& Value) const;
    void ApplyToProject();

    std::array<std::unique_ptr<TBaseDataView>, PageCount> FViews;
    std::array<std::unique_ptr<TThunderDataProvider>, PageCount> FProviders;
    std::filesystem::path FFile;
    TCaCalcSettingList* FSettings = nullptr;
    TCaCalcSettingParamList* FParams = nullptr;
    TCaWallThickSettingList* FWallThicks = nullptr;
    TCaTabWallSettingList* FTabWalls = nullptr;
    TCaBaseParamSettingList* FBaseParams = nullptr;
    int FPageIndex = 0;
    std::string FParamType = "TF";
    std::array<bool, 3> FChanged{};
};

} // namespace kvld
