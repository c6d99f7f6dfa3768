#pragma once
// The docked panel "构件参数": a caption bar naming the selection, the toggle
// "自动显示参数图", and the parameter grid frame bound to the selected
// components or the current definition. What it decides lives in
// kvld::TCompSetPropPanel.
#include "Forms/Properties/kvldCompSetPropShow.h"

#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QToolButton;
class TfrmPropEditor;

class TfrmCompSetPropShow : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCompSetPropShow(QWidget* Parent = nullptr);
    ~TfrmCompSetPropShow() override;

    kvld::TCompSetPropPanel& Logic() { return FLogic; }
    TfrmPropEditor& frmPropEditor() { return *FEditor; }
    QLabel& LCaption() { return *FCaption; }
    QAction& actShowPic() { return *FShowPic; }
    // The auto-show flag of the parameter picture, for the program run.
    static bool AutoShowPicture();
    // Hides the frame's parameter picture when it is showing.
    void HidePicture();
    // Hides the frame's section editor when it is showing.
    void HideEditorPopup();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool IsPanelShown() const;
    // While the picture is not floating, it will open beside the panel.
    void RecordPicturePosition();

    // The frame first: the panel's logic keeps it bound.
    TfrmPropEditor* FEditor;
    kvld::TCompSetPropPanel FLogic;
    QFrame* FCaptionPanel;
    QLabel* FCaption;
    QToolButton* FShowButton;
    QAction* FShowPic;
};

// The main window's parameter panel, when there is one, hides its section
// editor: a dialog shown over it edits the same component.
void HideMainWindowEditorPopup();
