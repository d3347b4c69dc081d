#pragma once
// A per-sum array: indices 0 to 200, one element for each sum that one run
// can hold. An index outside that range is a fault of the caller: it is
// counted, asserted in debug builds, and never written.
#include <array>

namespace Module1 {

// How many out-of-range indices have been used since the last reset.
int& indexFaults();
// Lets a test provoke an out-of-range index without the debug assertion.
bool& toleratesIndexFaults();
void reportIndexFault(int index);

template <typename T>
class SumArray {
public:
    static constexpr int Last = 200;

    T& operator[](int index) {
        if (index < 0 || index > Last) {
            reportIndexFault(index);
            spill_ = T{};  // a write lands here and is dropped
            return spill_;
        }
        return items_[std::size_t(index)];
    }

    const T& operator[](int index) const {
        if (index < 0 || index > Last) {
            reportIndexFault(index);
            static const T empty{};
            return empty;
        }
        return items_[std::size_t(index)];
    }

    void clear() {
        items_.fill(T{});
        spill_ = T{};
    }

private:
    std::array<T, Last + 1> items_{};
    T spill_{};
};

}  // namespace Module1
