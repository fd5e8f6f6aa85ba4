/*
 * Keeps the running tally in a thread-local pointer to the outermost RunBudget. Only a budget made
 * while none is current becomes current; a nested one only remembers it and reads its totals. The
 * check and charge functions use that single tally, so nested runs share one total, and without a
 * run nothing is recorded.
 */
#include "platform/system/run_budget.h"

namespace velund {

namespace {

thread_local RunBudget* current = nullptr;

std::string over(const char* what, std::uint64_t total, std::uint64_t limit, std::uint64_t unit,
                 const char* unitName) {
    // Rounded up, so "17 MB in all" is never shown for a total within 16 MB.
    return std::string(what) + " over the budget: " + std::to_string((total + unit - 1) / unit) +
           unitName + " in all, at most " + std::to_string(limit / unit) + unitName;
}

}  // namespace

RunBudget::RunBudget() : outer_(current) {
    if (!outer_) current = this;
}

RunBudget::~RunBudget() {
    if (current == this) current = nullptr;
}

std::uint64_t RunBudget::pixelsUsed() const {
    return outer_ ? outer_->pixelsUsed() : pixels_;
}

std::uint64_t RunBudget::textUsed() const {
    return outer_ ? outer_->textUsed() : text_;
}

std::string pixelBudgetError(std::uint64_t pixels) {
    const std::uint64_t used = current ? current->pixels_ : 0;
    // Written as used <= budget - pixels so the sum is never formed where it could overflow. With
    // 100 million used and 30 million more, the check fails and a total of 130 million is
    // reported.
    if (pixels <= kRunPixelBudget && used <= kRunPixelBudget - pixels) return {};
    // A single item larger than the whole budget is reported by its own size.
    const std::uint64_t total = pixels > kRunPixelBudget ? pixels : used + pixels;
    return over("Pictures", total, kRunPixelBudget, 1'000'000, " million pixels");
}

void chargePixels(std::uint64_t pixels) {
    if (std::string refused = pixelBudgetError(pixels); !refused.empty())
        throw BudgetError(refused);
    if (current) current->pixels_ += pixels;
}

std::string textBudgetError(std::uint64_t bytes) {
    const std::uint64_t used = current ? current->text_ : 0;
    if (bytes <= kRunTextBudget && used <= kRunTextBudget - bytes) return {};
    const std::uint64_t total = bytes > kRunTextBudget ? bytes : used + bytes;
    return over("Text", total, kRunTextBudget, 1ull << 20, " MB");
}

void chargeText(std::uint64_t bytes) {
    if (std::string refused = textBudgetError(bytes); !refused.empty()) throw BudgetError(refused);
    if (current) current->text_ += bytes;
}

}  // namespace velund
