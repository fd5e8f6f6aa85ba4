#include "controls/control.h"

#include <algorithm>

namespace velund {

const char* controlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::EntryBox:
            return "entry box";
        case ControlKind::Label:
            return "label";
        case ControlKind::SpinEdit:
            return "spin edit";
        case ControlKind::UpDown:
            return "up-down";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::SpeedButton:
            return "speed button";
        case ControlKind::ComboBox:
            return "combo box";
        case ControlKind::TrackBar:
            return "track bar";
        case ControlKind::ScrollBar:
            return "scroll bar";
        case ControlKind::Panel:
            return "panel";
        case ControlKind::Shape:
            return "shape";
        case ControlKind::Image:
            return "image";
        case ControlKind::StatusBar:
            return "status bar";
        case ControlKind::Timer:
            return "timer";
        case ControlKind::RichEdit:
            return "rich-text editor";
        case ControlKind::Notebook:
            return "notebook";
        case ControlKind::Form:
            return "window";
    }
    return "control";
}

void Control::setVisible(bool on) {
    setProperty(visible_, on);
}

void Control::setEnabled(bool on) {
    setProperty(enabled_, on);
}

void Control::setHint(std::string hint) {
    setProperty(hint_, std::move(hint));
}

int Control::addObserver(Observer observer) {
    const int id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void Control::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Control::notify() {
    // An observer may add or remove observers; walk a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(observers_.size());
    for (const auto& entry : observers_)
        ids.push_back(entry.first);
    for (int id : ids) {
        auto it = std::find_if(observers_.begin(), observers_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it != observers_.end()) {
            Observer copy = it->second;
            copy();
        }
    }
}

}  // namespace velund
