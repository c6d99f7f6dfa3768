#pragma once
// "CAD柱大样识别结果设置": the pillars that column-detail recognition read, for
// checking and correction before they fill definitions. Names, sizes, bar
// notations and hoops are checked as they are typed; "确定" refuses duplicate
// ticked names and empty hoop legs, then makes the command write the ticked
// pillars. The results are edited outside the undo store, whose history is
// emptied on every way out.
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QPushButton;
class TCaImageMediator;
class TCaPillarSampleDistinguishCommand;
class TCaPrimaryPillarSteelInfo;
class TCaPrimaryPillarSteelInfoList;
class TThunderGrid;

namespace kvld {
class TImageBoard;
}

class TfrmPillarSampleDistinguishResult : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kDuplicateNames = "存在重复的名称，请先处理！";
    static constexpr const char* kEmptyLegs = "肢数不可为空！";
    static constexpr const char* kQuit = "是否退出CAD柱大样识别？";
    static constexpr const char* kShowFailed = "展示拾取结果失败，无法进行转化！";

    explicit TfrmPillarSampleDistinguishResult(QWidget* Parent = nullptr);
    ~TfrmPillarSampleDistinguishResult() override;

    bool Bind(TCaImageMediator* Mediator, TCaPillarSampleDistinguishCommand* Command);
    void Unbind();

    // Rows whose ticked name another earlier ticked row has (case ignored)
    // are highlighted with it; true when any was.
    bool FlagDuplicateNames();
    bool NameTakenByOther(const std::string& Name, int Row) const;
    bool FlagEmptyLegs();
    // False refuses the value (the user told why); Value may be normalised.
    bool CheckValue(const std::string& Field, std::string& Value, int Row);

    void btnOkClick();
    void SelectAll(int Mode);
    TCaPrimaryPillarSteelInfoList* GetResults() const { return FResults; }
    TThunderDataProvider& Provider() { return tdpPillarSample; }

    // The hoop figure dialog: legs text and figures in, true on OK with them out.
    std::function<bool(std::string& Legs, int& FigureB, int& FigureH)> OnChooseHoops;

    TThunderGrid* thgPillarSample;
    QAction* actSelAll;
    QAction* actSelNone;
    QAction* actSelInverse;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    void WireGrid();
    void AfterStore(int Row);
    void EditLegs(int Row, std::string& Value, bool& Changed);
    TCaPrimaryPillarSteelInfo* Result(int Row) const;
    void Refresh();

    TPlainDataView FView;
    TThunderDataProvider tdpPillarSample;
    TCaImageMediator* FMediator = nullptr;
    TCaPillarSampleDistinguishCommand* FCommand = nullptr;
    TCaPrimaryPillarSteelInfoList* FResults = nullptr;
};

namespace kvld {
// The board shows the result form of every column-detail recognition it
// starts, made once over the board's window.
void InstallPillarSampleDistinguishResult(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board);
} // namespace kvld
