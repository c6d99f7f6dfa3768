/*
 * Lets tests drive slab bar commands by model coordinates and read the placed bars back. Slabs are
 * drawn through the base scene, a bar definition is copied from the system library and made
 * current, and a command is then started with a view whose dialog answers are fields set
 * beforehand. Clicks are converted to image points of the sheet, and the results are read from the
 * sheet's placed shapes, the recorded notifier texts and the view's counters. A separate recorder
 * can take over the shape message handler for its lifetime and compare what was sent, sharing one
 * static list between its instances.
 */
#pragma once
// Cast-in-place slabs and girders with their spans on the slab scene's sheet,
// a "板受力筋" definition made from the shipped system library, and a view
// that answers "询问" as told.
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelDialogsIntf.h"
#include "BusiModel/Commands/Girders/GirderEditingScene.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/kvldSlabBars.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kvld::test {

class TBoardSteelView : public TRecordingImageForm, public ICaBoardSteelDialogs {
public:
    // The answers must be set before the command asks. Unless changed, the distribution question
    // is answered with yes and mode 0, and the three-way question with no.
    int Answer = mrYes;
    std::uint8_t Chosen = 0;
    int Asked = 0;
    kvld::TBoardSteelXYChoice XY;
    int ThreeWayAnswer = mrNo;
    std::vector<std::string> ThreeWayAsked;
    int AskYesNoCancel(const std::string& Text) override
    {
        ThreeWayAsked.push_back(Text);
        return ThreeWayAnswer;
    }
    // The caller's values are overwritten just as far as the answer calls for. With yes and mode
    // 1, Mode becomes 1 and Choice keeps what the command passed in; mode 2 also copies XY. Any
    // other answer leaves both alone, though the question is still counted.
    int AskBoardSteelDist(std::uint8_t& Mode, kvld::TBoardSteelXYChoice& Choice) override
    {
        ++Asked;
        if (Answer == mrYes)
            Mode = Chosen;
        if (Answer == mrYes && Chosen == 2)
            Choice = XY;
        return Answer;
    }
};

class SlabSteelScene : public GirderEditingScene {
protected:
    SlabSteelScene()
    {
        // The library has to be loaded before BarDefinition searches it. The mediator then gets
        // this view in place of the one the base scene gave it.
        LoadShippedSystemLibrary();
        FMediator.SetImageForm(FSteelView);
    }

    TCaDigitizerShape* SlabAt(double X0, double Y0, double X1, double Y1)
    {
        // DrawArea makes a new slab definition and leaves it current, so a bar definition meant to
        // be current has to be made after the last slab.
        return DrawArea("板", "现浇板", {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
    }
    // A definition of the bar kind from the system library, current.
    TCaComponentSet* BarDefinition(std::string_view SubClass = "板受力筋")
    {
        TCaComponentStore& store = kvld::SystemComponentStore();
        TCaSysComponentSet* library = nullptr;
        // Stops at the first set of the sub class. The expectation below does not end the
        // function, so the copy is guarded against a library that was not found.
        for (int i = 0; i < store.GetCount() && !library; ++i)
            if (store.GetSet(i)->GetCompSubClass() == SubClass)
                library = store.GetSet(i);
        EXPECT_NE(library, nullptr) << SubClass;
        TCaComponentSetList* list = FProject->GetComponentSetList();
        auto* made = kvld::NewObject<TCaComponentSet>();
        made->SetOwner(list);
        if (library)
            made->AssignSysCompSet(library);
        for (int i = 0; i < made->GetTemplateCount(); ++i)
            if (TCaTemplateComponent* madeTemplate = made->GetTemplate(i))
                madeTemplate->SetDigitizerType(kvld::DigitizerTypeOfSubClass(madeTemplate->GetCompSubClass(), DtArea));
        made->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
        // The section of the kind from the shape store, else a fresh one.
        kvld::AttachBarSection(*made);
        if (!made->GetParameterizeShape())
            if (auto section = GetParameterizeShapeFactory().CreateShape(std::string(SectionClass(SubClass)))) {
                if (auto* list = dynamic_cast<TCaListParameterizeShape*>(section.get()))
                    list->InitNewShape();
                made->SetParameterizeShape(std::move(section));
            }
        // The count is read before this definition joins the list, so with three already there the
        // name ends in 3. Adding raises the count, which keeps the next name different.
        made->SetName(std::string(SubClass) + std::to_string(list->GetCount()));
        list->Add(made);
        list->SetCurrentComponentSet(made);
        return made;
    }
    static const char* SectionClass(std::string_view SubClass)
    {
        // Any sub class not named here, "板受力筋" among them, falls through to the plain board bar
        // section.
        return SubClass == "板负筋"     ? "TCaBoardCompBearingSteelParameterizeShape"
               : SubClass == "筏板负筋" ? "TCaRaftBoardCompBearingSteelParameterizeShape"
               : SubClass == "跨筏板主筋" ? "TCaSpanRaftBoardCompSteelParameterizeShape"
               : SubClass == "跨板受力筋" ? "TCaSpanBoardCompSteelParameterizeShape"
               : SubClass == "筏板主筋"   ? "TCaRaftBoardCompSteelParameterizeShape"
                                          : "TCaBoardCompSteelParameterizeShape";
    }
    // Started on the mediator, asking this view.
    template <class T> T& Run()
    {
        // Commands are cached by class, so a second run gets the same object, not a new one.
        T& command = Cached<T>();
        command.SetProxy(&FProxy);
        StartOnMediator<T>();
        // Must follow StartOnMediator, which sets the base scene's view on the command and would
        // otherwise overwrite this one.
        command.SetImageForm(FSteelView);
        return command;
    }
    template <class T> void Click(T& Command, double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        // Press and release fall on the same image point, so the command sees a click without a
        // drag.
        Command.MouseDown(Button, 0, 0, 0, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 0, 0, ImageOf(X, Y));
    }
    // The placed bars of a kind, in drawing order.
    std::vector<TCaDigitizerShape*> Bars(std::string_view SubClass = "板受力筋") const
    {
        std::vector<TCaDigitizerShape*> bars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetCompSubClass() == SubClass)
                bars.push_back(shape);
        return bars;
    }
    // A bar's range line, first point then last.
    static std::vector<GPointF> RangeOf(TCaDigitizerShape& Bar)
    {
        // Stays empty when the shape's graphic is not a steel line or has no bar points, so a test
        // can compare the result without checking the graphic first.
        std::vector<GPointF> ends;
        auto* line = dynamic_cast<TCaShapeSteelLine*>(Bar.GetShapeGraphic());
        TCaDigitizerPointList* range = line ? line->GetBarPoints() : nullptr;
        for (int i = 0; range && i < range->GetCount(); ++i)
            ends.push_back({range->GetPoint(i)->GetX(), range->GetPoint(i)->GetY()});
        return ends;
    }
    bool Told(const std::string& Text) const
    {
        const std::vector<std::string> texts = MessageTexts();
        // Compares whole texts, so a part of a message does not match.
        return std::find(texts.begin(), texts.end(), Text) != texts.end();
    }

    std::shared_ptr<TBoardSteelView> FSteelView = std::make_shared<TBoardSteelView>();
};

// The change messages the shapes hand to the manager while it is alive,
// instead of the recalculation manager, which takes them again afterwards.
class TShapeMessages {
public:
    struct TMessageSeen {
        std::uint32_t Msg;
        std::intptr_t Kind;
        std::uint8_t Direction;
        // Serves for identity: messages compare by this pointer, not by the state of the object
        // behind it.
        TObject* Source;
        bool operator==(const TMessageSeen&) const = default;
    };
    TShapeMessages()
    {
        // The list is static and may hold messages from an earlier recorder, so it is emptied
        // before the handler starts to fill it. Two recorders alive at once would share it.
        Heard().clear();
        TCaNotifyMsgManager::GetInstance().SetShapeHandler(&Hear);
    }
    ~TShapeMessages() { kvld::RegisterRecalcManager(); }
    // A copy's destructor would hand the messages back to the recalculation manager while the
    // first recorder was still in use.
    TShapeMessages(const TShapeMessages&) = delete;
    TShapeMessages& operator=(const TShapeMessages&) = delete;
    // The messages whose source is one of Shapes, in the order heard.
    template <class TShapes>
    static std::vector<TMessageSeen> About(const TShapes& Shapes)
    {
        std::vector<TMessageSeen> about;
        for (const TMessageSeen& message : Heard())
            if (std::find(std::begin(Shapes), std::end(Shapes), message.Source) != std::end(Shapes))
                about.push_back(message);
        return about;
    }

private:
    static std::vector<TMessageSeen>& Heard()
    {
        // The handler is a static function without an object to write to, hence a list reachable
        // from static code.
        static std::vector<TMessageSeen> heard;
        return heard;
    }
    static void Hear(TMessage& Message)
    {
        // A message without calculation info is kept with direction 255 and a null source, so
        // About leaves it out unless the shapes asked for include a null.
        Heard().push_back({Message.Msg, Message.WParam,
                           Message.CalcInfo ? Message.CalcInfo->Direction : std::uint8_t{255},
                           Message.CalcInfo ? Message.CalcInfo->Source : nullptr});
    }
};

// A placed bar's change message: a changed outline, towards its owners.
inline TShapeMessages::TMessageSeen ChangedOutlineOf(TObject* Bar) { return {CM_CHANGE, 6, cdUpward, Bar}; }

} // namespace kvld::test
