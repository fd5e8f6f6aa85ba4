#include "model/refresh_delay.h"

namespace velund {

RefreshDelay::RefreshDelay(TimerControl& timer1, TimerControl& timer2, const TRenderState& render,
                           std::function<void()> redrawPreview)
    : render_(&render),
      redrawPreview_(std::move(redrawPreview)),
      timer1_(&timer1),
      timer2_(&timer2) {
    timer1_->onTimer = [this] { Timer1Timer(); };
    timer2_->onTimer = [this] { Timer2Timer(); };
}

void RefreshDelay::showr() {
    timer1_->setEnabled(true);
    timer2_->setEnabled(false);
}

void RefreshDelay::Timer1Timer() {
    timer1_->setEnabled(false);
    timer2_->setEnabled(true);
}

void RefreshDelay::Timer2Timer() {
    timer2_->setEnabled(false);
    if (render_->previewOn && redrawPreview_) redrawPreview_();
}

}  // namespace velund
