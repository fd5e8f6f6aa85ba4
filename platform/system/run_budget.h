// The one budget of everything a run loads from outside: the pixels of every
// picture decoded and the bytes of every text read, across a whole design
// file or a whole command line, not per item.
//
// A RunBudget opens a run on its thread; while it lives, every charge on
// that thread goes to it (a RunBudget made while another lives joins the
// outer one, so a design file read inside a command line's run counts
// towards that run). Without a run, each item is held to the whole budget
// alone. Readers charge an item before they decode it (a picture its pixels
// from its header, a text its bytes), so going over costs nothing.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velund {

// Decoded pixels of every picture of a run: 128 million (512 MB at four bytes
// a pixel), two of the largest pictures a decoder takes.
inline constexpr std::uint64_t kRunPixelBudget = 128'000'000;
// Bytes of text (RTF) of a run: 16 MiB.
inline constexpr std::uint64_t kRunTextBudget = 16ull << 20;

// A charge that would take the run over its budget; what() names which
// budget: "Pictures over the budget: 130 million pixels in all, at most 128
// million" or "Text over the budget: 17 MB in all, at most 16 MB".
class BudgetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class RunBudget {
  public:
    RunBudget();
    ~RunBudget();
    RunBudget(const RunBudget&) = delete;
    RunBudget& operator=(const RunBudget&) = delete;

    std::uint64_t pixelsUsed() const;
    std::uint64_t textUsed() const;

  private:
    friend void chargePixels(std::uint64_t);
    friend void chargeText(std::uint64_t);
    friend std::string pixelBudgetError(std::uint64_t);
    friend std::string textBudgetError(std::uint64_t);
    RunBudget* outer_;  // the run this one joined, or null
    std::uint64_t pixels_ = 0, text_ = 0;
};

// Charges a picture of `pixels` pixels, or `bytes` bytes of text, to the
// thread's run. Throws BudgetError, and charges nothing, when the run would go
// over.
void chargePixels(std::uint64_t pixels);
void chargeText(std::uint64_t bytes);

// The message of a charge of `pixels` more pixels, empty when it fits, without
// charging (for a reader that checks a whole file's pictures first).
std::string pixelBudgetError(std::uint64_t pixels);
std::string textBudgetError(std::uint64_t bytes);

}  // namespace velund
