#pragma once
// The report reader's About box "关于...": its version, web address,
// telephone and notice; a click on the box or the version closes it, a click
// on the web address opens it in the browser and closes it.
#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* Parent = nullptr);

    QLabel* lblVersion;
    QLabel* lblWeb;
    QLabel* lblTelephone;
    QLabel* lblNotice;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
};
