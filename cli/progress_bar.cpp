#include "cli/progress_bar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velund::cli {

std::string ProgressBar::render(const std::string& statusText, int width) {
    // The text ends in "<percent>%"; the prefix before it names the stage.
    std::string label = statusText;
    int percent = -1;
    if (!label.empty() && label.back() == '%') {
        std::size_t i = label.size() - 1;
        while (i > 0 && std::isdigit(static_cast<unsigned char>(label[i - 1])))
            --i;
        if (i < label.size() - 1) {
            percent = std::clamp(std::stoi(label.substr(i, label.size() - 1 - i)), 0, 100);
            label.erase(i);
        }
    }
    while (!label.empty() && (label.back() == ' ' || label.back() == ':'))
        label.pop_back();
    if (percent < 0) return label;
    const int filled = percent * width / 100;
    std::string line = "[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(width - filled), ' ');
    char number[16];
    std::snprintf(number, sizeof number, "] %3d%% ", percent);
    line += number;
    line += label;
    return line;
}

void ProgressBar::show(const std::string& statusText) {
    if (statusText.empty()) {
        finish();
        return;
    }
    std::fprintf(out_, "\r\033[K%s", render(statusText).c_str());
    std::fflush(out_);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (!drawn_) return;
    std::fprintf(out_, "\r\033[K");
    std::fflush(out_);
    drawn_ = false;
}

}  // namespace velund::cli
