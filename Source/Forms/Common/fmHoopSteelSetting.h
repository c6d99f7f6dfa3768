#pragma once
// "其他箍筋类型设置": the other-hoop rows of a steel list in the settings frame;
// "确定" hands them to the list and closes, "取消" leaves the list as it was.
// The callers read SelectedSteelIndex, the rows' figure numbers.
#include <QDialog>

#include <string>
#include <string_view>

class QPushButton;
class TCaBaseSteelList;
class TCaSteelStore;
class TFrmHoopSteelSettingFrame;

class TFrmHoopSteelSetting : public QDialog {
public:
    explicit TFrmHoopSteelSetting(QWidget* Parent = nullptr, TCaSteelStore* Store = nullptr);

    void SetSteelList(TCaBaseSteelList* Source);
    std::string SelectedSteelIndex() const;
    TCaBaseSteelList* OtherHoopSteelList() const;
    void SetCompCategory(std::string_view Value);
    void SetCompSubClass(std::string_view Value);

    TFrmHoopSteelSettingFrame* Frame;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
