#pragma once
// The stand-in for a page or form whose own window is not part of the program
// yet: it shows its caption, keeps its kind and the list it was bound to, so
// that the navigator can host, bind and switch to it as to the real one.
#include "Forms/Navigator/kvldSettingPage.h"

#include <QWidget>

#include <string>

class TfrmPlaceholderPage : public QWidget, public kvld::ISettingPage {
public:
    TfrmPlaceholderPage(QWidget* Parent, const std::string& Caption, int Kind);

    const std::string& Caption() const { return FCaption; }
    int Kind() const { return FKind; }
    TObject* BoundList() const { return FList; }
    TObject* BoundSecondList() const { return FSecondList; }
    const std::filesystem::path& BoundFile() const { return FFile; }

    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override;

private:
    std::string FCaption;
    int FKind;
    TObject* FList = nullptr;
    TObject* FSecondList = nullptr;
    std::filesystem::path FFile;
};
