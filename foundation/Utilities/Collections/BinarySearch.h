#pragma once

#include <vector>

#include "foundation/Base/Runtime/Extensions/CompareTo.h"

namespace KalvoraGames::Zelvane::Utilities {

class BinarySearch {
public:
    BinarySearch() = delete;

    // Over an ascending array: the index i of the lower of the two neighbours that bracket
    // item (a[i] <= item <= a[i + 1]); 0 for an item below a[0]. Beyond the last element the
    // last pair is given (n - 2; 0 for a single element), and -1 for an empty array: the
    // search never reads outside the array.
    template <typename T>
    static int FindNearest(const std::vector<T>& a, const T& item) {
        const int n = static_cast<int>(a.size());
        if (n == 0) {
            return -1;
        }
        const int lastPair = n >= 2 ? n - 2 : 0;
        int lo = 0;
        int hi = n - 1;
        int mid = hi / 2;
        while (true) {
            if (Base::CompareTo(item, At(a, mid)) <= 0) {
                hi = mid - 1;
            } else {
                lo = mid + 1;
            }
            if (Base::CompareTo(At(a, mid), item) > 0) {
                if (hi < lo) {
                    return mid;
                }
            } else {
                if (mid + 1 >= n) {
                    return lastPair;
                }
                if (hi < lo || Base::CompareTo(At(a, mid + 1), item) >= 0) {
                    return mid;
                }
            }
            mid = lo + (hi - lo) / 2;
        }
    }

private:
    template <typename T>
    static const T& At(const std::vector<T>& a, int index) {
        return a[static_cast<std::size_t>(index)];
    }
};

}  // namespace KalvoraGames::Zelvane::Utilities
