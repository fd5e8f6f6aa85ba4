// A one-line progress bar on a terminal, fed with the render's status texts
// ("Наложение рамки: 37%"). Each text redraws the line; the empty text that
// ends the work erases it.
#pragma once

#include <cstdio>
#include <string>

namespace velund::cli {

class ProgressBar {
  public:
    explicit ProgressBar(std::FILE* out) : out_(out) {}
    ~ProgressBar() { finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void show(const std::string& statusText);
    void finish();

    // The bar line for a status text: "[#####               ]  25% Наложение рамки".
    static std::string render(const std::string& statusText, int width = 30);

  private:
    std::FILE* out_;
    bool drawn_ = false;
};

}  // namespace velund::cli
