// An icon made when it is first drawn or measured, not when it is given to a
// widget: for pictures that are costly to make and either painted meanwhile
// on another thread or seldom shown at all.
#pragma once

#include <QIcon>
#include <functional>

namespace velund::gui {

// `make` runs once, on the main thread, the first time the icon is drawn or
// its sizes are asked for. The icon counts as not empty before that: `make`
// must give a picture.
QIcon deferredIcon(std::function<QIcon()> make);

}  // namespace velund::gui
