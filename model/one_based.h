// OneBasedArray: a fixed array indexed 1..N, as the seal's formulas number
// rows (1..50) and centre pictures (1..5).
//
// operator[] takes the 1-based index unchecked, like std::array; at() checks
// it and throws std::out_of_range. Iteration runs over elements 1..N in order.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace velund {

template <class T, std::size_t N>
class OneBasedArray {
  public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = static_cast<int>(N);

    T& operator[](int i) { return items_[static_cast<std::size_t>(i - 1)]; }
    const T& operator[](int i) const { return items_[static_cast<std::size_t>(i - 1)]; }

    T& at(int i) { return items_.at(checked(i)); }
    const T& at(int i) const { return items_.at(checked(i)); }

    static constexpr bool validIndex(int i) { return i >= kFirst && i <= kLast; }
    static constexpr std::size_t size() { return N; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

  private:
    static std::size_t checked(int i) {
        if (!validIndex(i)) throw std::out_of_range("OneBasedArray index");
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};

}  // namespace velund
