#pragma once
// The about box "关于...": the program's title and version text and the link to
// its web site; any click closes it with OK, the link opens the address first.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    // Opener hands the link's address to the desktop (empty: its default program).
    explicit TfrmAbout(QWidget* Parent = nullptr, std::function<bool(const std::string&)> Opener = {});

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblWebsite;

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::function<bool(const std::string&)> FOpener;
};
