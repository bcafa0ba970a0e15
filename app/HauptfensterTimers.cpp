// The main frame's timers: animation steps, blinking of the selection and the splash.
#include "app/Hauptfenster.h"

#include "app/FrameIds.h"
#include "dialogs/AboutWindow.h"
#include "terms/KynAnimation.h"

namespace {

template <typename Action> void ForEachAnimation(Konstruktion& document, Action action) {
    for (KynObject* object : document.GetObjects())
        if (auto* animation = dynamic_cast<KynAnimation*>(object))
            action(*animation);
}

} // namespace

void Hauptfenster::RestartAnimations() {
    AnimationTimer.Stop();
    ForEachAnimation(Document, [](KynAnimation& animation) { animation.Rewind(); });
    AnimationTimer.Start(AnimationPeriodMs);
}

void Hauptfenster::StopAnimations() { AnimationTimer.Stop(); }

void Hauptfenster::OnToggleAnimations(wxCommandEvent&) {
    if (AnimationTimer.IsRunning())
        AnimationTimer.Stop();
    else
        RestartAnimations();
}

void Hauptfenster::OnAnimationTimer(wxTimerEvent&) {
    // No event loop inside the tick: input waits for the next turn of the main loop, which
    // comes after every tick anyway, and a tick never runs inside another.
    ForEachAnimation(Document, [](KynAnimation& animation) { animation.Step(); });
    RenderView();
}

void Hauptfenster::OnToggleBlink(wxCommandEvent&) {
    if (BlinkTimer.IsRunning()) {
        BlinkTimer.Stop();
        const ObjectIndexList selection = Selection;
        for (int position : selection)
            if (KynObject* object = Document.GetObject(position))
                object->ApplyHidden();
        RenderView();
    } else {
        BlinkTimer.Start(BlinkPeriodMs);
    }
}

void Hauptfenster::OnBlinkTimer(wxTimerEvent&) {
    ++BlinkTicks;
    const bool visible = BlinkTicks % BlinkCycleTicks != 0;
    if (visible == BlinkVisible)
        return;
    BlinkVisible = visible;
    const ObjectIndexList selection = Selection;
    for (int position : selection)
        if (KynObject* object = Document.GetObject(position))
            object->SetNodeVisible(visible);
    RenderView();
}

void Hauptfenster::OnSplashTimer(wxTimerEvent&) { AboutWin->Hide(); }
