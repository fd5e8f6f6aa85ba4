/*
 * Carries out the command line's finishing steps by working the raster page's controls as a user
 * would. createRaster presses the page's create button. applyFinishing walks o.finishing in order
 * and wraps each step in its own actAsUser call, labelled with its option name, so a failure is
 * charged to that option. Blur and inaccuracy press their mode button and then a direction button.
 * A fill selects the fill mode and clicks the pixel in the zoomed view. Rotation types the angle
 * into its box before pressing the turn button.
 */
#include "cli/finishing.h"

#include <algorithm>
#include <string>

#include "cli/apply_options.h"

namespace velund::cli {

namespace {

// The direction buttons in reading order, top-left to bottom-right.
SpeedButton& directionButton(RasterPage& page, int direction) {
    SpeedButton* buttons[9] = {&page.SpeedButton27, &page.SpeedButton26, &page.SpeedButton25,
                               &page.SpeedButton24, &page.SpeedButton23, &page.SpeedButton22,
                               &page.SpeedButton21, &page.SpeedButton20, &page.SpeedButton19};
    // Index 0 is top-left, 4 the centre and 8 bottom-right, in reading order of a 3x3 grid; a
    // value outside 0..8 is clamped, so 12 acts as bottom-right.
    return *buttons[std::clamp(direction, 0, 8)];
}

// A click in the fill mode on raster pixel (x, y): the view zoomed in and
// scrolled so that the pixel lies in its window.
void fillAt(RasterPage& page, int x, int y) {
    page.ComboBox2.select(1);  // "Заливка"
    // The toggle is clicked only when it is up, so the step leaves it down whatever its state
    // before.
    if (!page.SpeedButton17.down()) page.SpeedButton17.click();
    // The scroll bars may not take the asked position, so the event coordinates below use the
    // positions they actually took: with x = 10 and a bar that stops at 0, the click lands at 10
    // in the view.
    page.ScrollBar1.setPosition(x - kViewWindow / 2);
    page.ScrollBar2.setPosition(y - kViewWindow / 2);
    const MouseEvent at{
        x - page.ScrollBar1.position(), y - page.ScrollBar2.position(), MouseButton::Left, {}};
    // Only the press carries the left button's state; the release at the same place has none.
    MouseEvent press = at;
    press.state.left = true;
    page.Image5.mouseDown(press);
    page.Image5.mouseUp(at);
}

const char* optionName(FinishStep::Kind kind) {
    switch (kind) {
        case FinishStep::Kind::Blur:
            return "--blur";
        case FinishStep::Kind::Inaccuracy:
            return "--inaccuracy";
        case FinishStep::Kind::AutoCorrection:
            return "--auto-correction";
        case FinishStep::Kind::Fill:
            return "--fill";
        case FinishStep::Kind::Rotate:
            return "--rotate";
        case FinishStep::Kind::Negative:
            return "--negative";
        case FinishStep::Kind::Mirror:
            return "--mirror";
    }
    // Reached only for a value outside the listed kinds, since every case above returns.
    return "finishing";
}

}  // namespace

void createRaster(MainWindow& window, CliServices& services) {
    actAsUser(services, "render", [&] { window.rasterPage.SpeedButton3.click(); });
}

void applyFinishing(const Options& o, MainWindow& window, CliServices& services) {
    RasterPage& page = window.rasterPage;
    for (const FinishStep& step : o.finishing) {
        actAsUser(services, optionName(step.kind), [&] {
            switch (step.kind) {
                case FinishStep::Kind::Blur:
                    page.SpeedButton28.click();
                    directionButton(page, step.direction).click();
                    break;
                case FinishStep::Kind::Inaccuracy:
                    page.SpeedButton29.click();
                    directionButton(page, step.direction).click();
                    break;
                case FinishStep::Kind::AutoCorrection:
                    page.SpeedButton31.click();
                    break;
                case FinishStep::Kind::Fill:
                    fillAt(page, step.x, step.y);
                    break;
                case FinishStep::Kind::Rotate:
                    // The angle box is filled before the turn button is clicked, because that
                    // button works from the box's text.
                    page.Edit14.setText(std::to_string(step.angle));
                    page.SpeedButton30.click();
                    break;
                case FinishStep::Kind::Negative:
                    page.SpeedButton34.click();
                    break;
                case FinishStep::Kind::Mirror:
                    page.SpeedButton40.click();
                    break;
            }
        });
    }
}

}  // namespace velund::cli
