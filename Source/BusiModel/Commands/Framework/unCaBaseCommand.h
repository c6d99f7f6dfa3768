#pragma once
// The root of the interactive drawing commands. The drawing board hands a
// command mouse, key and paint events through its image mediator; the command
// keeps the points the user picked and a small state machine (0 idle, 1
// started, 2 collecting points, 3 finished), and tells its starter around each
// step through notify events, by which the starter brackets its work with undo
// transactions. One instance per class lives for the whole run: every start
// resets it.
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace kvld {
class TBitmap32;
}

// A pick in image coordinates of the backdrop, as the view computes it.
struct TCaImagePoint {
    double X = 0;
    double Y = 0;
};

enum class TCaMouseButton { Left, Right, Middle };

class TCaBaseCommand : public TObject {
    KVLD_CLASS(TCaBaseCommand, TObject)

public:
    using TNotifyEvent = std::function<void(TCaBaseCommand* Sender)>;

    TCaBaseCommand() = default;
    ~TCaBaseCommand() override = default;
    TCaBaseCommand(const TCaBaseCommand&) = delete;
    TCaBaseCommand& operator=(const TCaBaseCommand&) = delete;

    // The hosting view, shared with it; released at the end of Finish.
    virtual void SetImageForm(std::shared_ptr<IImageForm> View) { FImageForm = std::move(View); }
    // Appends the pick, then DoPointAdded sees the new count.
    virtual void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    virtual void DoPointAdded() { SetState(2); }
    virtual bool DoExecute() { return true; }
    virtual bool DoStart();
    virtual bool DoRun() { return true; }
    // The points are cleared and the command is finished.
    virtual bool DoFinish();
    virtual bool DoReset();
    // The events around each step; each answers its Do step's result. Finish
    // releases the view afterwards.
    virtual bool Start();
    virtual bool Run();
    virtual bool Finish();
    virtual bool Execute();
    virtual bool CanStart() { return true; }
    virtual bool CanRun() { return false; }
    virtual bool CanFinish() { return true; }
    virtual bool RepaintOnMouseDown() { return false; }
    virtual bool HasHint() { return false; }
    virtual void GetHint(std::string& Hint) { Hint.clear(); }
    virtual void MouseDown(TCaMouseButton, int /*Shift*/, int /*X*/, int /*Y*/, TCaImagePoint) {}
    virtual void MouseMove(int /*Shift*/, int /*X*/, int /*Y*/, TCaImagePoint) {}
    virtual void MouseUp(TCaMouseButton, int /*Shift*/, int /*X*/, int /*Y*/, TCaImagePoint) {}
    virtual void Cancel(TCaBaseCommand* /*Sender*/) { Finish(); }
    virtual void Paint(kvld::TBitmap32& /*Buffer*/, int /*X*/, int /*Y*/, TCaImagePoint) {}
    virtual bool AcceptsMouseDown() { return true; }
    virtual void KeyPress(char32_t /*Key*/) {}
    virtual void KeyDown(int /*Key*/) {}
    virtual void KeyUp(int& /*Key*/, int /*Shift*/) {}

    // The state; only a change to 3 fires OnFinished.
    std::uint8_t GetState() const { return FState; }
    void SetState(std::uint8_t State);
    void Reset() { DoReset(); }
    bool GetRunning() const { return FRunning; }

    TCaCommandPointList& GetPoints() { return FPoints; }
    IImageForm* GetImageForm() const { return FImageForm.get(); }

    TNotifyEvent OnBeforeExecute;
    TNotifyEvent OnAfterExecute;
    TNotifyEvent OnFinished;
    TNotifyEvent OnBeforeStart;
    TNotifyEvent OnAfterStart;
    TNotifyEvent OnBeforeRun;
    TNotifyEvent OnAfterRun;
    TNotifyEvent OnBeforeFinish;
    TNotifyEvent OnAfterFinish;

private:
    void Fire(const TNotifyEvent& Event)
    {
        if (Event)
            Event(this);
    }
    // Before, the step, After; the step's answer.
    bool Around(const TNotifyEvent& Before, bool (TCaBaseCommand::*Step)(), const TNotifyEvent& After);

    bool FRunning = false;
    std::uint8_t FState = 0;
    std::shared_ptr<IImageForm> FImageForm;
    TCaCommandPointList FPoints;
};

namespace kvld {
// The factory of a command class's information record.
template <class T> TObject* NewCommandObject() { return std::make_unique<T>().release(); }
} // namespace kvld
