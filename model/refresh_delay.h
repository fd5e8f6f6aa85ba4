// RefreshDelay: turns a burst of design edits into one preview redraw.
//
// Two timers of the window: the first (Timer1) waits 600 ms from the first
// edit of a burst (later edits do not extend it), then hands over to the
// second (Timer2), which redraws after 250 ms without an edit. An edit during
// the second wait cancels it and starts a new 600 ms wait.
//
//  1. Every handler that changes the design calls showr().
//  2. Timer1Timer(): the first wait has passed; the second one starts.
//  3. Timer2Timer(): the second wait has passed; the preview is redrawn when
//     the preview button is down (render.previewOn).
#pragma once

#include <functional>

#include "controls/timer_control.h"
#include "model/render_state.h"

namespace velund {

class RefreshDelay {
  public:
    static constexpr Millis kFirstWaitMs = 600;
    static constexpr Millis kSecondWaitMs = 250;

    // The timers are the window's Timer1 (600 ms) and Timer2 (250 ms);
    // `redrawPreview` draws the preview window's image (preview(image, false)).
    RefreshDelay(TimerControl& timer1, TimerControl& timer2, const TRenderState& render,
                 std::function<void()> redrawPreview);
    RefreshDelay(const RefreshDelay&) = delete;
    RefreshDelay& operator=(const RefreshDelay&) = delete;

    void showr();
    void Timer1Timer();
    void Timer2Timer();

    const TimerControl& timer1() const { return *timer1_; }
    const TimerControl& timer2() const { return *timer2_; }

  private:
    const TRenderState* render_;
    std::function<void()> redrawPreview_;
    TimerControl* timer1_;
    TimerControl* timer2_;
};

}  // namespace velund
