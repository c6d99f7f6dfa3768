#pragma once
// A small hint window (a title, or several lines) that fades in after a delay
// without taking the focus, stays a while and fades out; the header buttons of
// the docked input forms show it on mouse-enter and hide it on mouse-leave.
// The timing is kvld::THintFader's, driven by a timer on the GUI thread, which
// owns every window.
#include "Forms/DrawingBoard/kvldHintFader.h"

#include <QLabel>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>

class TCaHintWindow : public QLabel {
    Q_OBJECT

public:
    explicit TCaHintWindow(QWidget* Parent = nullptr);
};

class TCaCustomHint : public QObject {
    Q_OBJECT

public:
    explicit TCaCustomHint(QObject* Parent = nullptr);
    ~TCaCustomHint() override;

    QString Title;
    kvld::THintFader& Fader() { return FFader; }
    // A new hint window at the rectangle's left, 25 pixels below its top, sized
    // to the lines (or the title) plus 5, queued to fade in.
    TCaHintWindow* ShowHintAt(const QRect& Rect, const QStringList& Lines = {});
    void HideHint();
    // The kept extent of the last hint.
    const QRect& LastExtent() const { return FExtent; }
    // One step of the fader, as the timer runs it.
    void Step();
    int WindowCount() const { return static_cast<int>(FWindows.size()); }

private:
    kvld::THintFader FFader;
    QTimer FTimer;
    std::map<int, std::unique_ptr<TCaHintWindow>> FWindows;
    int FNextWindow = 0;
    QRect FExtent;
};
